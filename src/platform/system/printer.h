#pragma once

// Printers are the system's queues, a PDF file that the user names for each job, and the entries
// "name=driver,port" in the section [devices] of WIN.INI, where a port that is a path is a PDF file too.

#include "platform/toolkit/geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tracova {

/// The profile that holds the printers and the formats of date and time.
inline constexpr std::string_view kSystemProfile = "WIN.INI";

/// The port of a printer that asks for the name of a file.
inline constexpr std::string_view kAskForFilePort = "FILE:";

struct PrinterEntry {
    std::string name;
    std::string driver;
    std::string port;

    bool operator==(const PrinterEntry&) const = default;
};

std::vector<PrinterEntry> installed_printers();

/// The printer that the user has chosen, else the first one; nothing when the choice is incomplete.
std::optional<PrinterEntry> default_printer();
bool set_default_printer(const PrinterEntry& entry);

struct Paper {
    std::string name; ///< One of `paper_names`; empty for the printer's own choice.
    bool landscape = false;
};

std::vector<std::string> paper_names();

/// The paper that is kept for each printer.
Paper paper_of(const PrinterEntry& entry);
bool set_paper(const PrinterEntry& entry, const Paper& paper);

/// The size of a character of the fixed-pitch font, the gap to the next line included.
struct PrinterFont {
    int char_width = 0;
    int line_height = 0;
};

/// One print job. Units are the printer's pixels, from the corner of the paper. Nothing reaches the printer
/// or its file before `finish`, so a job is aborted by dropping it.
class Printer {
public:
    /// Null when there is no such printer.
    static std::unique_ptr<Printer> open(const PrinterEntry& entry);
    ~Printer();

    int pixels_per_inch() const;
    Size paper_size() const;

    void start_page();
    [[nodiscard]] bool finish(std::string_view job_name);

    /// Chooses the font for what follows, by its nominal height.
    PrinterFont set_font(int height);

    void text(Point top_left, std::string_view text);
    void line(Point from, Point to, bool dotted = false);
    void fill(Rect rect, Colour colour);
    /// A picture of the resource file.
    void picture(std::string_view name, Rect rect);

private:
    struct Device;
    explicit Printer(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device_;
};

} // namespace tracova
