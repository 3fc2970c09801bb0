#include "platform/system/printer.h"

#include "platform/system/files.h"
#include "platform/system/profile.h"
#include "platform/system/qt_text.h"
#include "platform/system/text.h"
#include "platform/toolkit/qt/resource_file.h"
#include "platform/toolkit/qt/toolkit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgRenderer>
#include <QTemporaryFile>

#include <fmt/format.h>

namespace tracova {
namespace {

constexpr int kResolution = 600;
constexpr int kLineWidth = 4;
constexpr std::string_view kQueueDriver = "system";

bool prints_to_file(const PrinterEntry& entry)
{
    return entry.port.starts_with('/') || entry.port == kAskForFilePort;
}

/// Splits "driver,port"; the port may hold commas itself.
std::optional<PrinterEntry> parse_entry(std::string_view name, std::string_view rest)
{
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    PrinterEntry entry{std::string(trimmed(name)), std::string(trimmed(rest.substr(0, comma))),
                       std::string(trimmed(rest.substr(comma + 1)))};
    return entry.name.empty() || entry.driver.empty() || entry.port.empty() ? std::nullopt : std::optional(entry);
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

    const Profile profile(kSystemProfile);
    if (const int paper = profile.get_int(entry.name, "paper", -1); paper >= 0 && paper <= QPageSize::LastPageSize)
        printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(paper)));
    printer.setPageOrientation(profile.get_int(entry.name, "landscape", 0) ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setResolution(kResolution);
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
    if (const auto preferred = queues.indexOf(QPrinterInfo::defaultPrinterName()); preferred > 0)
        queues.move(preferred, 0);

    std::vector<PrinterEntry> entries;
    for (const QString& queue : queues)
        entries.push_back({from_qt(queue), std::string(kQueueDriver), "this computer"});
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
    if (!device)
        return installed_printers().front();
    const std::size_t comma = device->find(',');
    return comma == std::string::npos ? std::nullopt : parse_entry(device->substr(0, comma), device->substr(comma + 1));
}

bool set_default_printer(const PrinterEntry& entry)
{
    return write_profile(kSystemProfile, "windows", "device", fmt::format("{},{},{}", entry.name, entry.driver, entry.port));
}

void edit_printer_options(const PrinterEntry& entry)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!prepare(printer, entry))
        return;
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    dialog.open();
    run_while_visible(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;

    // The dialog only hands its choices to the printer at the end of `exec`, which would starve the link.
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
    dialog.exec();
    Profile profile(kSystemProfile);
    profile.set(entry.name, "paper", std::to_string(printer.pageLayout().pageSize().id()));
    profile.set(entry.name, "landscape", printer.pageLayout().orientation() == QPageLayout::Landscape ? "1" : "0");
    profile.save();
}

struct Printer::Device {
    std::string target; ///< The PDF file; empty for a queue.
    QTemporaryFile spool;
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    int ascent = 0;
    bool has_page = false;
};

Printer::Printer(std::unique_ptr<Device> device) : device_(std::move(device)) {}

std::unique_ptr<Printer> Printer::open(const PrinterEntry& entry)
{
    auto device = std::make_unique<Device>();
    if (!prepare(device->printer, entry))
        return nullptr;
    if (prints_to_file(entry))
        device->target = entry.port;
    return std::unique_ptr<Printer>(new Printer(std::move(device)));
}

Printer::~Printer()
{
    if (!device_->painter.isActive())
        return;
    // Qt hands a job to its queue when the painter ends, aborted or not, unless it has a file to go to.
    device_->printer.abort();
    device_->painter.end();
}

int Printer::pixels_per_inch() const
{
    return device_->printer.resolution();
}

Size Printer::paper_size() const
{
    const QRect paper = device_->printer.pageLayout().fullRectPixels(pixels_per_inch());
    return {paper.width(), paper.height()};
}

bool Printer::start_document(std::string_view name)
{
    Device& device = *device_;
    if (!device.target.empty()) {
        if (!device.spool.open())
            return false;
        device.printer.setOutputFileName(device.spool.fileName());
    }
    device.printer.setDocName(to_qt(name));
    return device.painter.begin(&device.printer);
}

bool Printer::start_page()
{
    return !std::exchange(device_->has_page, true) || device_->printer.newPage();
}

bool Printer::end_document()
{
    Device& device = *device_;
    if (!device.painter.end() || device.printer.printerState() == QPrinter::Error)
        return false;
    if (device.target.empty())
        return true;
    // Qt does not report a spool file that the disk had no room for.
    const QByteArray pdf = device.spool.readAll();
    return pdf.trimmed().endsWith("%%EOF") && replace_file(device.target, std::string_view(pdf.constData(), pdf.size()));
}

PrinterFont Printer::set_font(int height)
{
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(std::max(height, 1));
    const QFontMetricsF metrics(font, &device_->printer);
    device_->painter.setFont(font);
    device_->ascent = qRound(metrics.ascent());
    return {qCeil(metrics.horizontalAdvance('0')), qCeil(metrics.lineSpacing())};
}

void Printer::text(Point top_left, std::string_view text)
{
    device_->painter.drawText(top_left.x, top_left.y + device_->ascent, to_qt(text));
}

void Printer::line(Point from, Point to, bool dotted)
{
    device_->painter.setPen(QPen(Qt::black, dotted ? kLineWidth / 2 : kLineWidth, dotted ? Qt::DotLine : Qt::SolidLine));
    device_->painter.drawLine(from.x, from.y, to.x, to.y);
}

void Printer::fill(Rect rect, Colour colour)
{
    device_->painter.fillRect(to_qrect(rect), QColor::fromRgb(colour));
}

void Printer::picture(std::string_view name, Rect rect)
{
    QSvgRenderer(resource_bytes(fmt::format("pictures/{}.svg", name))).render(&device_->painter, to_qrect(rect));
}

} // namespace tracova
