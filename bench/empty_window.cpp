// The yardstick of start-up: a Qt main window with nothing in it, which tells when it has been shown.

#include <QApplication>
#include <QMainWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.resize(1280, 800);
    window.show();
    QApplication::processEvents();
    std::puts("shown");
}
