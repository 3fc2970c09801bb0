/*
 * Holds the one state that the toolkit's files share, made on first use; a beep is counted even
 * when no application exists to sound it.
 */
#include "platform/toolkit/qt/toolkit.h"

#include <QApplication>

namespace tracova {

Toolkit& toolkit()
{
    static Toolkit state;
    return state;
}

void WX_Beep()
{
    ++toolkit().beeps;
    if (qApp)
        QApplication::beep();
}

} // namespace tracova
