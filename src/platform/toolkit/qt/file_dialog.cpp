#include "platform/system/qt_text.h"
#include "platform/toolkit/qt/toolkit.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QRegularExpression>

namespace tracova {
namespace {

/// Qt reads the patterns from the parentheses at the end, so any that the description has are replaced.
QString name_filter(const FileDialog::Filter& filter)
{
    const QString description = to_qt(filter.description).section('(', 0, 0).trimmed();
    return QString("%1 (%2)").arg(description, to_qt(filter.patterns).replace(';', ' ').replace("*.*", "*"));
}

/// A name that is typed without an extension gets that of the chosen type, where the type has just one.
QString suffix_for(const FileDialog& request)
{
    static const QRegularExpression kOneType(R"(^\*\.(\w+)$)");
    const bool has_type = !request.default_extension.empty() && request.filter < std::ssize(request.filters);
    const auto type = kOneType.match(has_type ? to_qt(request.filters[request.filter].patterns) : QString());
    return type.hasMatch() ? type.captured(1) : to_qt(request.default_extension);
}

} // namespace

bool WX_ChooseFile(FileDialog& request)
{
    QStringList filters;
    for (const FileDialog::Filter& filter : request.filters)
        filters << name_filter(filter);

    WX_SetCursor(Cursor::Normal);
    present_windows();
    const Window* above = WND_FrontDialog();
    // It starts in the current directory, not in the one that Qt remembers.
    QFileDialog dialog(above ? static_cast<QWidget*>(above->surface) : toolkit().desktop,
                       to_qt(request.title), QDir::currentPath());
    // Qt's own dialog ignores case in patterns and leaves the event loop, and so the link, to us.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setModal(true);
    dialog.setAcceptMode(request.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(request.filter));
    dialog.selectFile(QFile::decodeName(request.path.c_str()));
    dialog.show();
    run_while_visible(dialog);
    dialog.parentWidget()->activateWindow();

    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    request.filter = std::max(static_cast<int>(filters.indexOf(dialog.selectedNameFilter())), 0);
    dialog.setDefaultSuffix(suffix_for(request));
    const QString chosen = dialog.selectedFiles().constFirst();
    request.path = QFile::encodeName(chosen).toStdString();
    // As the system's own dialogs do: the next one starts in the folder of the file chosen.
    QDir::setCurrent(QFileInfo(chosen).absolutePath());
    return true;
}

} // namespace tracova
