// qf95 print NAME --text FILE | --pcl FILE | --pdf FILE | --png DIR: the
// full return printed without a screen, by the program's own print run (the
// one the menu's "Full Tax Return" starts), its destination answered for it
// as a file in the current directory that is then moved to FILE.
//   --text  the printout of a printer without control codes: every form as
//           full text, Form 1040 with its plain text pages;
//   --pcl   the printout of an HP LaserJet: the graphic Form 1040 and the
//           other forms as text fitted to the sheet;
//   --pdf   Letter pages: the two Form 1040 pages drawn from the page images
//           with the outline fonts the printer fonts are made from (vector
//           text and rules), every other form as its full-text printout in
//           a monospaced face;
//   --png   the same pages as pictures, DIR/page01.png, page02.png, ...
#include <ft2build.h>
#include FT_FREETYPE_H
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cairo_library.h"
#include "cli/commands.h"
#include "cli/return_name.h"
#include "cli/usage.h"
#include "forms/return_summary.h"
#include "platform/keyboard.h"
#include "print/graphic_sink.h"
#include "print/print_engine.h"
#include "print/print_forms.h"
#include "print/print_state.h"
#include "print/printer_table.h"
#include "storage/block_file.h"
#include "storage/options.h"
#include "storage/record.h"
#include "utility/taxpayer.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPointsPerUnit = 72.0 / 3600;
constexpr double kPageWidth = 612, kPageHeight = 792;  // Letter, in points
const char kGraphicMark[] = "\x1dGRAPHIC";

// What a graphic page drew.
struct Mark {
  bool rule;
  int font, ch;
  int32_t x, y, w, h;
};
std::vector<std::vector<Mark>> g_pages;

void OnBeginPage(int) { g_pages.emplace_back(); }
void OnCharacter(int font, int ch, int32_t x, int32_t y) {
  g_pages.back().push_back({false, font, ch, x, y, 0, 0});
}
void OnRule(int32_t x, int32_t y, int32_t w, int32_t h) { g_pages.back().push_back({true, 0, 0, x, y, w, h}); }
// The page's place among the text pages of the printout.
void OnEndPage() {
  PutPrintText(kGraphicMark);
  PutPrintText("\r\f");
}
const GraphicSink kSink = {OnBeginPage, OnCharacter, OnRule, OnEndPage};

// Sets the printer of the run: a type of the printer table.
void UsePrinter(int type) {
  const PrinterType& p = kPrinterTypeTable[type];
  g_options.printerKind = p.graphics;
  for (int i = 0; i < 4; ++i) {
    std::memset(g_options.code[i], ' ', kControlSequenceLength);
    std::memcpy(g_options.code[i], p.codes[i], std::strlen(p.codes[i]));
  }
  std::memset(g_options.printerName, ' ', kPrinterNameLength);
  std::memcpy(g_options.printerName, p.name, std::strlen(p.name));
  g_options.underline = g_options.bold = 1;
  g_options.pauseForForm = 0;
  g_options.formFeedBeforePages = 0;
}

// Prints the full return into `file` (a name of the current directory, at
// most 20 characters) by answering the destination prompt.
void PrintTo(const std::string& file) {
  for (char c : std::string("O") + file) plat::BiosStuffKey(static_cast<uint8_t>(c));
  plat::BiosStuffKey(10);
  PrintRun(kFullReturnList, kPrintNormal, ' ');
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The pages of a printout: form feeds end pages, CR starts another pass
// over the same line, LF the next line; printer commands are left out.
struct TextPage {
  bool graphic = false;
  std::vector<std::vector<std::string>> lines;  // passes of each line
};
std::vector<TextPage> SplitPages(const std::string& bytes) {
  std::vector<TextPage> pages(1);
  auto line = [&]() -> std::vector<std::string>& {
    if (pages.back().lines.empty()) pages.back().lines.emplace_back(1);
    return pages.back().lines.back();
  };
  for (size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (bytes.compare(i, sizeof kGraphicMark - 1, kGraphicMark) == 0) {
      pages.back().graphic = true;
      i += sizeof kGraphicMark - 2;
    } else if (c == '\f') {
      pages.emplace_back();
    } else if (c == '\n') {
      line();
      pages.back().lines.emplace_back(1);
    } else if (c == '\r') {
      line().emplace_back();
    } else if (c == 27) {
      // ESC with a parameter character runs to an upper-case letter or "@".
      if (i + 1 < bytes.size() && bytes[i + 1] >= 33 && bytes[i + 1] <= 47) {
        for (i += 2; i < bytes.size() && !(bytes[i] >= '@' && bytes[i] <= '^'); ++i) {}
      } else {
        ++i;
      }
    } else if (c >= 32 && c < 127) {
      line().back() += c;
    }
  }
  while (!pages.empty() && !pages.back().graphic && pages.back().lines.empty()) pages.pop_back();
  return pages;
}

struct Fonts {
  const CairoLibrary* cairo;
  FT_Library library = nullptr;
  cairo_font_face_t* faces[10] = {};
  FT_Face ft[10] = {};
  cairo_font_face_t* mono = nullptr;
  FT_Face monoFt = nullptr;

  bool Load() {
    if (FT_Init_FreeType(&library)) return false;
    for (int f = 0; f < 10; ++f) {
      std::string path = std::string(kGraphicFontDir) + "/" + kGraphicFontFaces[f].file;
      if (FT_New_Face(library, path.c_str(), 0, &ft[f])) return false;
      faces[f] = cairo->ft_font_face_create_for_ft_face(ft[f], 0);
    }
    std::string path = std::string(kGraphicFontDir) + "/DejaVuSansMono.ttf";
    if (FT_New_Face(library, path.c_str(), 0, &monoFt)) return false;
    mono = cairo->ft_font_face_create_for_ft_face(monoFt, 0);
    return true;
  }
  ~Fonts() {
    for (auto* f : faces)
      if (f) cairo->font_face_destroy(f);
    if (mono) cairo->font_face_destroy(mono);
    for (FT_Face f : ft)
      if (f) FT_Done_Face(f);
    if (monoFt) FT_Done_Face(monoFt);
    if (library) FT_Done_FreeType(library);
  }
};

// One page, in points.
void DrawGraphic(cairo_t* cr, const Fonts& fonts, const std::vector<Mark>& marks) {
  const CairoLibrary* cairo = fonts.cairo;
  cairo->set_source_rgb(cr, 0, 0, 0);
  int current = -1;
  for (const Mark& m : marks) {
    if (m.rule) {
      // The printers' bars are one dot more than their size.
      cairo->rectangle(cr, m.x * kPointsPerUnit, (m.y - m.h) * kPointsPerUnit, (m.w + 12) * kPointsPerUnit,
                      (m.h + 12) * kPointsPerUnit);
      cairo->fill(cr);
      continue;
    }
    if (m.font != current) {
      cairo->set_font_face(cr, fonts.faces[m.font]);
      cairo->set_font_size(cr, kGraphicFontFaces[m.font].points);
      current = m.font;
    }
    cairo_glyph_t g = {FT_Get_Char_Index(fonts.ft[m.font], m.ch), m.x * kPointsPerUnit, m.y * kPointsPerUnit};
    cairo->show_glyphs(cr, &g, 1);
  }
}

// A text page: 8-point monospaced, 10 lines an inch, centred across.
void DrawText(cairo_t* cr, const Fonts& fonts, const TextPage& page) {
  const CairoLibrary* cairo = fonts.cairo;
  cairo->set_source_rgb(cr, 0, 0, 0);
  cairo->set_font_face(cr, fonts.mono);
  cairo->set_font_size(cr, 8);
  size_t width = 0;
  for (const auto& passes : page.lines)
    for (const std::string& p : passes) width = std::max(width, p.size());
  double advance = 8 * 0.6021, left = (kPageWidth - advance * double(std::max<size_t>(width, 85))) / 2;
  double y = 36;
  for (const auto& passes : page.lines) {
    y += 7.2;
    for (size_t n = 0; n < passes.size(); ++n) {
      const std::string& pass = passes[n];
      for (size_t c = 0; c < pass.size(); ++c) {
        if (pass[c] == ' ') continue;
        // A character struck again over itself is bold: drawn a little
        // to the right the second time.
        bool again = n > 0 && c < passes[n - 1].size() && passes[n - 1][c] == pass[c];
        char text[2] = {pass[c], 0};
        cairo->move_to(cr, left + advance * double(c) + (again ? 0.35 : 0), y);
        cairo->show_text(cr, text);
      }
    }
  }
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "qf95: print: %s\n", message.c_str());
  return kExitProblem;
}

bool MoveFile(const std::string& from, const std::string& to) {
  std::error_code e;
  fs::rename(from, to, e);
  if (!e) return true;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, e);
  fs::remove(from);
  return !e;
}

}  // namespace

int PrintCommand(const Arguments& args) {
  if (args.size() == 1 && IsHelpArgument(args[0])) {
    std::fputs(CommandUsage("print"), stdout);
    return kExitOk;
  }
  std::string name, format, target;
  int names = 0;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--text" || a == "--pcl" || a == "--pdf" || a == "--png") {
      if (!format.empty()) return UsageError("print: give one of --text, --pcl, --pdf, --png");
      if (i + 1 >= args.size()) return UsageError("print: " + a + " needs a file name");
      format = a;
      target = args[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      return UsageError("print: unknown option \"" + a + "\"");
    } else {
      name = a;
      ++names;
    }
  }
  if (names != 1 || format.empty())
    return UsageError("print: qf95 print NAME --text FILE | --pcl FILE | --pdf FILE | --png DIR");
  if (int status = OpenNamedReturn("print", name, false)) return status;
  GetTpr();
  if (g_taxpayerRecord.text[shared_text::kCalcStatus] != ' ') {
    blkClose();
    return Fail("the calculation of " + ReturnFileName(name) + " is not current: run \"qf95 calc " + name +
                "\" first");
  }

  bool drawn = format == "--pdf" || format == "--png";
  UsePrinter(format == "--text" ? 0 : 8);  // Generic, or HP LaserJet
  if (drawn) {
    for (auto& code : g_options.code) std::memset(code, ' ', kControlSequenceLength);
    SetGraphicSink(&kSink);
  }
  g_pages.clear();
  // The print file is named for the current directory, not looked up.
  unsetenv("TXPRINT");
  char temporary[24];
  std::snprintf(temporary, sizeof temporary, "Q%06d.PRN", int(getpid() % 1000000));
  PrintTo(temporary);
  SetGraphicSink(nullptr);
  blkClose();
  if (!fs::exists(temporary)) return Fail("nothing was printed");
  if (!drawn) {
    if (!MoveFile(temporary, target)) return Fail("cannot write " + target);
    return kExitOk;
  }

  std::vector<TextPage> pages = SplitPages(ReadFile(temporary));
  fs::remove(temporary);
  std::string why;
  const CairoLibrary* cairo = LoadCairo(&why);
  if (cairo == nullptr) return Fail(why);
  Fonts fonts{cairo};
  if (!fonts.Load()) return Fail(std::string("cannot read the fonts in ") + kGraphicFontDir);
  size_t graphic = 0;
  cairo_surface_t* pdf = nullptr;
  if (format == "--pdf") {
    pdf = cairo->pdf_surface_create(target.c_str(), kPageWidth, kPageHeight);
    if (cairo->surface_status(pdf) != CAIRO_STATUS_SUCCESS) return Fail("cannot write " + target);
  } else {
    std::error_code e;
    fs::create_directories(target, e);
  }
  for (size_t n = 0; n < pages.size(); ++n) {
    cairo_surface_t* surface = pdf;
    if (!pdf) surface = cairo->image_surface_create(CAIRO_FORMAT_RGB24, 850, 1100);
    cairo_t* cr = cairo->create(surface);
    if (!pdf) {
      cairo->set_source_rgb(cr, 1, 1, 1);
      cairo->paint(cr);
      cairo->scale(cr, 100.0 / 72, 100.0 / 72);
    }
    if (pages[n].graphic && graphic < g_pages.size()) DrawGraphic(cr, fonts, g_pages[graphic++]);
    else DrawText(cr, fonts, pages[n]);
    cairo->destroy(cr);
    if (pdf) {
      cairo->surface_show_page(pdf);
    } else {
      char file[32];
      std::snprintf(file, sizeof file, "page%02zu.png", n + 1);
      bool ok = cairo->surface_write_to_png(surface, (fs::path(target) / file).c_str()) == CAIRO_STATUS_SUCCESS;
      cairo->surface_destroy(surface);
      if (!ok) return Fail("cannot write " + (fs::path(target) / file).string());
    }
  }
  if (pdf) {
    cairo->surface_finish(pdf);
    bool ok = cairo->surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo->surface_destroy(pdf);
    if (!ok) return Fail("cannot write " + target);
  }
  return kExitOk;
}
