#include "platform/system/qt_text.h"
#include "platform/toolkit/qt/toolkit.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QMainWindow>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTreeView>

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

/// Qt's provider reads a file's first bytes to name its type and its icon, and in a folder such as /proc a
/// read may never end; the names alone say enough here.
class TypesByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        return info.isFile() ? QIcon::fromTheme(type_of(info).iconName(), icon(File))
                             : QFileIconProvider::icon(info);
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType type = type_of(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    static QMimeType type_of(const QFileInfo& info)
    {
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }
};

/// Qt gives the detail view's columns fixed widths, in which a size or a date may not fit; the name takes
/// the room that they leave.
void fit_columns(QFileDialog& dialog)
{
    enum Column { Name, Size, Type, DateModified };
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (!details)
        return;
    details->header()->setSectionResizeMode(Name, QHeaderView::Stretch);
    for (const int column : {Size, DateModified})
        details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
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
    TypesByName icons;
    // It starts in the current directory, not in the one that Qt remembers.
    QFileDialog dialog(above ? static_cast<QWidget*>(above->surface) : toolkit().desktop,
                       to_qt(request.title), QDir::currentPath());
    // Qt's own dialog ignores case in patterns and leaves the event loop, and so the link, to us.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setIconProvider(&icons);
    dialog.setModal(true);
    dialog.setAcceptMode(request.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(request.filter));
    dialog.selectFile(QFile::decodeName(request.path.c_str()));
    fit_columns(dialog);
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
