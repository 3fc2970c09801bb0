/*
 * Lists the printers, keeps the user's choice and paper in the system profile, and records and
 * prints jobs. A job starts with `Printer::open`; then each `start_page` opens a list to which the
 * drawing methods add steps, and `finish` replays all lists through one painter. The steps run
 * long after the calls that made them, so they hold copies of what they need. A job for a PDF file
 * is first printed to a temporary file and replaces its target only when complete.
 */
#include "platform/system/printer.h"

#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "platform/system/qt_text.h"
#include "platform/system/text.h"
#include "platform/toolkit/qt/resource_file.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgRenderer>
#include <QTemporaryFile>

#include <array>
#include <functional>

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr int kResolution = 600;
constexpr int kLineWidth = 4;
/// In line widths. Closer dots run together on paper, and a grid line would pass for an edge of the wave.
constexpr qreal kDotSpacing = 7;
constexpr std::string_view kQueueDriver = "system";

// The keys of these sizes are the names kept in the profile. A printer whose kept name is not
// among them uses its own default size.
constexpr std::array kPapers{QPageSize::A4,     QPageSize::A3,    QPageSize::A5,
                             QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid};

bool prints_to_file(const PrinterEntry& entry)
{
    return entry.port.starts_with('/') || entry.port == kAskForFilePort;
}

/// Splits "driver,port"; the port may hold commas itself.
std::optional<PrinterEntry> parse_entry(std::string_view name, std::string_view rest)
{
    // Only the first comma divides: "pdf,/tmp/a,b.pdf" gives the driver "pdf" and the port
    // "/tmp/a,b.pdf".
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    PrinterEntry entry{std::string(trimmed(name)), std::string(trimmed(rest.substr(0, comma))),
                       std::string(trimmed(rest.substr(comma + 1)))};
    return entry.name.empty() || entry.driver.empty() || entry.port.empty() ? std::nullopt
                                                                            : std::optional(entry);
}

/// Sets a printer up for an entry and its stored options; false when its queue is gone.
bool prepare(QPrinter& printer, const PrinterEntry& entry)
{
    if (prints_to_file(entry))
        printer.setOutputFormat(QPrinter::PdfFormat);
    else if (QPrinterInfo::availablePrinterNames().contains(to_qt(entry.name)))
        printer.setPrinterName(to_qt(entry.name));
    else
        return false;

    // An empty or unknown name matches no size below and leaves the printer's own.
    const Paper paper = paper_of(entry);
    for (const QPageSize::PageSizeId id : kPapers) {
        if (from_qt(QPageSize::key(id)) == paper.name)
            printer.setPageSize(QPageSize(id));
    }
    printer.setPageOrientation(paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setResolution(kResolution);
    // Puts the origin at the corner of the paper instead of the printable area, to agree with
    // `paper_size`.
    printer.setFullPage(true);
    return true;
}

QRect to_qrect(Rect rect)
{
    return {rect.left, rect.top, rect.width(), rect.height()};
}

} // namespace

std::vector<PrinterEntry> installed_printers()
{
    QStringList queues = QPrinterInfo::availablePrinterNames();
    // The index is -1 without a default queue and 0 when it already leads; neither needs a move.
    if (const auto preferred = queues.indexOf(QPrinterInfo::defaultPrinterName()); preferred > 0)
        queues.move(preferred, 0);

    std::vector<PrinterEntry> entries;
    for (const QString& queue : queues)
        entries.push_back({from_qt(queue), std::string(kQueueDriver), "this computer"});
    // Added unconditionally, so the list is never empty, which `default_printer` relies on when it
    // takes the front.
    entries.push_back({"PDF", "pdf", std::string(kAskForFilePort)});

    const Profile profile(kSystemProfile);
    for (const std::string& name : profile.keys("devices")) {
        if (const auto entry = parse_entry(name, profile.get("devices", name)))
            entries.push_back(*entry);
    }
    return entries;
}

std::optional<PrinterEntry> default_printer()
{
    const std::optional<std::string> device = Profile(kSystemProfile).find("windows", "device");
    // Only a missing entry falls back to the first printer. One that is there but incomplete, such
    // as "Laser,system" without a port, gives nothing.
    if (!device)
        return installed_printers().front();
    const std::size_t comma = device->find(',');
    return comma == std::string::npos ? std::nullopt
                                      : parse_entry(device->substr(0, comma), device->substr(comma + 1));
}

bool set_default_printer(const PrinterEntry& entry)
{
    // The port comes last because it alone may hold commas when `default_printer` splits the text
    // again.
    return write_profile(kSystemProfile, "windows", "device",
                         fmt::format("{},{},{}", entry.name, entry.driver, entry.port));
}

std::vector<std::string> paper_names()
{
    std::vector<std::string> names;
    names.reserve(kPapers.size());
    for (const QPageSize::PageSizeId id : kPapers)
        names.push_back(from_qt(QPageSize::key(id)));
    return names;
}

Paper paper_of(const PrinterEntry& entry)
{
    const Profile profile(kSystemProfile);
    // A PDF file has no paper of its own to fall back on, so it gets A4, while a queue gets the
    // empty name.
    return {profile.get(entry.name, "paper", prints_to_file(entry) ? "A4" : ""),
            profile.get_int(entry.name, "landscape", 0) != 0};
}

bool set_paper(const PrinterEntry& entry, const Paper& paper)
{
    Profile profile(kSystemProfile);
    profile.set(entry.name, "paper", paper.name);
    profile.set(entry.name, "landscape", paper.landscape ? "1" : "0");
    return profile.save();
}

/// Qt cannot take back a job that it has begun, so the drawing waits until the job is complete.
struct Printer::Device {
    using Step = std::function<void(QPainter&)>;

    QPrinter printer{QPrinter::HighResolution};
    std::string target; ///< The PDF file; empty for a queue.
    std::vector<std::vector<Step>> pages;
    QFont font;
    int ascent = 0;

    // Needs a page, so `start_page` must come before any drawing.
    void add(Step step) { pages.back().push_back(std::move(step)); }

    bool print()
    {
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        for (const std::vector<Step>& page : pages) {
            // Beginning the painter has already opened the first page, so a new one is asked for
            // only before the others. Pages are compared by address, as two may have equal
            // contents.
            if (&page != &pages.front() && !printer.newPage())
                return false;
            for (const Step& step : page)
                step(painter);
        }
        // Ending the painter completes the output, so this has to precede any reading of the file.
        return painter.end() && printer.printerState() != QPrinter::Error;
    }
};

Printer::Printer(std::unique_ptr<Device> device) : device_(std::move(device)) {}

std::unique_ptr<Printer> Printer::open(const PrinterEntry& entry)
{
    auto device = std::make_unique<Device>();
    if (!prepare(device->printer, entry))
        return nullptr;
    // The port is taken as the file name as it stands, so the user's choice must have replaced
    // `kAskForFilePort` before this call.
    if (prints_to_file(entry))
        device->target = entry.port;
    return std::unique_ptr<Printer>(new Printer(std::move(device)));
}

Printer::~Printer() = default;

int Printer::pixels_per_inch() const
{
    return device_->printer.resolution();
}

Size Printer::paper_size() const
{
    // The full sheet, margins included: at 600 pixels per inch, upright Letter paper measures 5100
    // by 6600.
    const QRect paper = device_->printer.pageLayout().fullRectPixels(pixels_per_inch());
    return {paper.width(), paper.height()};
}

void Printer::start_page()
{
    device_->pages.emplace_back();
}

bool Printer::finish(std::string_view job_name)
{
    device_->printer.setDocName(to_qt(job_name));
    if (device_->target.empty())
        return device_->print();

    // Printing to a temporary file first keeps the old target intact when the job fails. A
    // complete PDF ends with the marker checked below, and a failed job yields an empty array,
    // which lacks it.
    QTemporaryFile spool;
    if (!spool.open())
        return false;
    device_->printer.setOutputFileName(spool.fileName());
    const QByteArray pdf = device_->print() ? spool.readAll() : QByteArray();
    // Qt does not report a file that the disk had no room for.
    return pdf.trimmed().endsWith("%%EOF") &&
           replace_file(device_->target, std::string_view(pdf.constData(), pdf.size()));
}

PrinterFont Printer::set_font(int height)
{
    QFont& font = device_->font;
    font.setFamily("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // Qt accepts only pixel sizes above zero.
    font.setPixelSize(std::max(height, 1));
    // Measured for the printer, not the screen. The width and line height are rounded up, so that
    // a layout counted in whole characters has room enough.
    const QFontMetricsF metrics(font, &device_->printer);
    device_->ascent = qRound(metrics.ascent());
    return {qCeil(metrics.horizontalAdvance('0')), qCeil(metrics.lineSpacing())};
}

void Printer::text(Point top_left, std::string_view text)
{
    // Qt places text by its baseline, so a top of 100 with an ascent of 40 draws at 140. The font
    // is copied, and a later `set_font` does not alter text already recorded.
    device_->add([font = device_->font, at = QPoint(top_left.x, top_left.y + device_->ascent),
                  shown = to_qt(text)](QPainter& painter) {
        painter.setFont(font);
        painter.drawText(at, shown);
    });
}

void Printer::line(Point from, Point to, bool dotted)
{
    device_->add([=](QPainter& painter) {
        QPen pen(Qt::black, kLineWidth);
        // The pattern counts in pen widths: with a pen of 4 pixels, a dash of 4 is followed by a
        // gap of 28.
        if (dotted)
            pen.setDashPattern({1, kDotSpacing});
        painter.setPen(pen);
        painter.drawLine(from.x, from.y, to.x, to.y);
    });
}

void Printer::fill(Rect rect, Colour colour)
{
    device_->add([=](QPainter& painter) { painter.fillRect(to_qrect(rect), QColor::fromRgb(colour)); });
}

void Printer::picture(std::string_view name, Rect rect)
{
    // The bytes are fetched now but parsed and drawn at printing, scaled to the rectangle as
    // vectors.
    device_->add([rect, drawing = resource_bytes(fmt::format("pictures/{}.svg", name))](QPainter& painter) {
        QSvgRenderer(drawing).render(&painter, to_qrect(rect));
    });
}

} // namespace tracova
