// A small browser for the Markdown pages of the user guide.

#include "platform/system/qt_text.h"
#include "platform/toolkit/qt/toolkit.h"

#include <QBoxLayout>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

namespace tracova {
namespace {

// Shows a Markdown page in one reusable window, scrolls it to a heading on request, and searches
// the pages of its folder. WX_ShowHelp() makes the window when there is none and hands the request
// to show_page(). That sets the folder before it loads the page, because the Contents button and
// the search both look up files there. Headings and tables are restyled whenever the browser
// reports a new source.
constexpr QSize kViewerSize(780, 640);
constexpr int kRoomAboveHeading = 18;
constexpr int kCellPadding = 4;
constexpr const char* kContentsPage = "README.md";

/// Qt sets Markdown without room above headings or inside table cells.
void loosen(QTextDocument& page)
{
    // Starting at the second block leaves a title at the very top without extra room.
    for (QTextBlock block = page.begin().next(); block.isValid(); block = block.next()) {
        if (QTextBlockFormat format = block.blockFormat(); format.headingLevel() > 0) {
            format.setTopMargin(kRoomAboveHeading);
            QTextCursor(block).setBlockFormat(format);
        }
    }
    for (QTextFrame* frame : page.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setCellSpacing(0);
            format.setBorderBrush(Qt::lightGray);
            format.setCellPadding(kCellPadding);
            format.setTopMargin(2 * kCellPadding);
            format.setBottomMargin(2 * kCellPadding);
            table->setFormat(format);
        }
    }
}

// As neither the desktop nor a Surface, this window is passed over by InputFilter outside of
// waits, so its keys and clicks reach Qt's widgets directly.
class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QWidget* desktop) : QWidget(desktop, Qt::Window)
    {
        auto* contents = new QPushButton("&Contents");
        auto* back = new QPushButton("&Back");
        back->setEnabled(false);
        search_->setPlaceholderText("Search all pages (Ctrl+F)");
        search_->setAccessibleName("Search");
        browser_->document()->setDocumentMargin(16);

        auto* row = new QHBoxLayout;
        row->addWidget(contents);
        row->addWidget(back);
        row->addWidget(search_, 1);
        auto* column = new QVBoxLayout(this);
        // Nesting the row in the window's own layout also makes the window the parent, and so the
        // owner, of the widgets in it.
        column->addLayout(row);
        column->addWidget(browser_);

        connect(contents, &QPushButton::clicked, [this] { open(folder_.filePath(kContentsPage)); });
        connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
        connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
        // Links and Back load pages without going through open(), so the restyling hangs on the
        // signal.
        connect(browser_, &QTextBrowser::sourceChanged, [this] { loosen(*browser_->document()); });
        connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, [this] {
            search_->setFocus();
            search_->selectAll();
        });
        connect(search_, &QLineEdit::returnPressed, [this] { find_next(); });
        connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
        setWindowTitle("Tracova Help");
        resize(kViewerSize);
    }

    void show_page(const QString& page, const QString& keyword, bool search)
    {
        folder_ = QFileInfo(page).dir();
        open(page);
        show();
        raise();
        activateWindow();
        // This comes after show(), since the scroll position depends on how the text wraps at the
        // window's real width.
        go_to_heading(keyword);
        (search ? static_cast<QWidget*>(search_) : browser_)->setFocus();
    }

private:
    void open(const QString& page)
    {
        if (!QFile::exists(page)) {
            browser_->setPlainText(QString("The help page %1 is missing.").arg(page));
            return;
        }
        browser_->setSource(QUrl::fromLocalFile(page), QTextDocument::MarkdownResource);
        // find() searches from the cursor, so find_next() relies on this to reach a page's first
        // match.
        browser_->moveCursor(QTextCursor::Start);
    }

    /// A heading that is the keyword, or starts with it as a word, before one that only starts like it.
    void go_to_heading(const QString& keyword)
    {
        QTextBlock best;
        // Going backwards lets the earliest whole-word match win: for "Step" among "Steps", "Step
        // into" and "Step over", "Step into" is chosen.
        for (QTextBlock block = browser_->document()->lastBlock(); block.isValid();
             block = block.previous()) {
            const QString text = block.text();
            if (keyword.isEmpty() || block.blockFormat().headingLevel() == 0 ||
                !text.startsWith(keyword, Qt::CaseInsensitive))
                continue;
            // The added space keeps the index valid when the heading is exactly the keyword.
            if (!best.isValid() || !(text + ' ')[keyword.size()].isLetterOrNumber())
                best = block;
        }
        if (!best.isValid())
            return;
        QTextCursor cursor(best);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        browser_->setTextCursor(cursor);
        QScrollBar* bar = browser_->verticalScrollBar();
        // cursorRect() counts from the visible top: with the bar at 200 and the heading at 350,
        // the bar moves to 550.
        bar->setValue(bar->value() + browser_->cursorRect(QTextCursor(best)).top());
    }

    /// Looks on in this page, then through the others in turn.
    void find_next()
    {
        const QString wanted = search_->text();
        if (wanted.isEmpty() || browser_->find(wanted))
            return;
        const QStringList pages = folder_.entryList({"*.md"});
        const qsizetype current = pages.indexOf(browser_->source().fileName());
        // With three pages and the second one shown, the order is 2, 0, 1; the current page comes
        // last, again from its top, for matches before the cursor. An unlisted page gives -1, and
        // the order is 0, 1, 2.
        for (qsizetype step = 1; step <= pages.size(); ++step) {
            QFile page(folder_.filePath(pages[(current + step) % pages.size()]));
            if (page.open(QFile::ReadOnly) &&
                QString::fromUtf8(page.readAll()).contains(wanted, Qt::CaseInsensitive)) {
                open(page.fileName());
                // The file's text includes markup such as link targets, which the rendered page
                // may not show, so the match is confirmed here.
                if (browser_->find(wanted))
                    return;
            }
        }
        WX_Beep();
    }

    QDir folder_;
    QLineEdit* search_ = new QLineEdit;
    QTextBrowser* browser_ = new QTextBrowser;
};

} // namespace

void WX_ShowHelp(const std::string& page, std::string_view keyword, bool search)
{
    // Closing only hides the viewer, so it is used again; the pointer turns null if the desktop,
    // its parent, deletes it.
    static QPointer<HelpViewer> viewer;
    if (!viewer)
        viewer = new HelpViewer(toolkit().desktop);
    viewer->show_page(QFile::decodeName(page.c_str()), to_qt(keyword), search);
}

} // namespace tracova
