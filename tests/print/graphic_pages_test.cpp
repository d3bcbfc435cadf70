// The graphic Form 1040 of a known return as it comes out of each printer
// kind, read back by the stream reader of graphic_reader.h: the four kinds
// put ink in the same places, each amount lies inside the box that the
// page image draws for its line, and the pictures are saved as PNG in the
// build tree (graphic_pages/) to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/return_pages/printed_form.h"
#include "graphic_reader.h"
#include "print/graphic_state.h"
#include "print/print_handlers.h"
#include "print_layouts.h"

namespace fs = std::filesystem;
using graphic_reader::Frame;
using graphic_reader::Sheet;

namespace {

// Where each kind's stream lies on the sheet: the LaserJet positions less
// its offsets, the DeskJet raster from PCL position (1, 1) at device dot 61,
// the Epson raster from its first band at device dot 61.
Frame FrameOf(GraphicsKind kind) {
  switch (kind) {
    case kGraphicsLaserJet: return {300, 300, 58, 66};
    case kGraphicsDeskJet: return {300, 300, 60, 60};
    case kGraphicsEpson9Pin: return {240, 216, 61, 61};
    default: return {240, 180, 61, 61};
  }
}

// The known return: amounts of page 1 (record "1040A") and page 2
// ("1040B") by value index, and the layout line each prints on.
struct Amount {
  int page, index, value, line;
};
const Amount kAmounts[] = {
    {1, 1, 30000, 36},  {1, 2, 1234, 37},   {1, 17, 500, 38},   {1, 60, 5000, 45},  {1, 61, 4000, 45},
    {1, 20, 35234, 52}, {1, 23, 2000, 53},  {1, 30, 2000, 61},  {1, 31, 33234, 62}, {2, 0, 33234, 1},
    {2, 13, 3900, 10},  {2, 4, 29334, 11},  {2, 5, 2500, 13},   {2, 6, 26834, 15},  {2, 7, 4029, 17},
    {2, 15, 4029, 20},  {2, 39, 4029, 35},  {2, 41, 5000, 36},  {2, 51, 5000, 43},  {2, 52, 971, 44},
    {2, 53, 971, 45},
};

// The amount boxes of a page source: layout line -> boxes in page units.
struct Box {
  int x1, y1, x2, y2;
};
std::multimap<int, Box> AmountBoxes(int page) {
  std::ifstream in(std::string(QFIL_SOURCE_DIR) + "/data/pages/F1040P" + std::to_string(page) + ".page");
  std::multimap<int, Box> boxes;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string op;
    int k, c1, c2;
    if (words >> op && op == "amount" && words >> k >> c1 >> c2) {
      int y = 1728 + 600 * k;
      boxes.insert({k, Box{1800 + 360 * c1 - 60, y - 450, 1800 + 360 * (c2 + 1) + 60, y + 150}});
    }
  }
  return boxes;
}

class GraphicPagesTest : public PrintedFormTest {
 protected:
  // Both pages of the return in one graphic run of `kind`; with `data`
  // false the records are left empty. The sheets as read back.
  std::vector<Sheet> Render(GraphicsKind kind, bool data) {
    for (int page = 1; page <= 2; ++page)
      Record(page == 1 ? "1040A" : "1040B", [&](RecordDescriptor& r) {
        for (const Amount& a : kAmounts)
          if (a.page == page) r.values[a.index] = data ? a.value : 0;
      });
    g_printRun = PrintRunState{};
    g_printRun.destination = kDestinationFile;
    g_printRun.dataOnly = true;
    EXPECT_TRUE(OpenPrintOutput("GRAPHIC.PRN", "wb"));
    EXPECT_TRUE(BeginGraphicRun(kind));
    g_printRun.graphicRun = true;
    const PrintLayout* layouts[2] = {&kLayout_F1040G1, &kLayout_F1040G2};
    void (*handlers[2])() = {PrintHandler_F1040G1, PrintHandler_F1040G2};
    for (int page = 0; page < 2; ++page) {
      BeginGraphicPage(page + 1);
      g_printRun.layout = layouts[page];
      g_printRun.firstLine = true;
      std::memset(g_printWork.s, ' ', sizeof g_printWork.s);
      std::memset(g_printWork.n, 0, sizeof g_printWork.n);
      handlers[page]();
      EndGraphicPage();
    }
    EndGraphicRun();
    ClosePrintOutput();
    std::ifstream in("GRAPHIC.PRN", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    Frame frame = FrameOf(kind);
    return kind <= kGraphicsDeskJet ? graphic_reader::ReadPcl(bytes.str(), frame)
                                    : graphic_reader::ReadEpson(bytes.str(), frame);
  }

  static void Save(const Sheet& sheet, const std::string& name) {
    fs::path dir = fs::path(QFIL_BINARY_DIR) / "graphic_pages";
    fs::create_directories(dir);
    EXPECT_TRUE(graphic_reader::SavePng(sheet, (dir / (name + ".png")).string()));
  }
};

const char* kKindNames[] = {"laserjet", "deskjet", "epson_fx", "epson_lq"};

// Ink on a grid of 1/100 inch: a cell is inked when any dot in it is.
std::vector<uint8_t> Cells(const Sheet& s, const Frame& f) {
  std::vector<uint8_t> cells(850 * 1100);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.At(x, y)) {
        int cx = x * 100 / f.dpiX, cy = y * 100 / f.dpiY;
        if (cx < 850 && cy < 1100) cells[size_t(cy) * 850 + cx] = 1;
      }
  return cells;
}

// The share of the inked cells of `a` that have ink in `b` within one cell.
double Agreement(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  long inked = 0, matched = 0;
  for (int y = 1; y < 1099; ++y)
    for (int x = 1; x < 849; ++x) {
      if (!a[size_t(y) * 850 + x]) continue;
      ++inked;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = b[size_t(y + dy) * 850 + x + dx];
      matched += near;
    }
  return inked ? double(matched) / inked : 0;
}

// The centres, in page units, of the long horizontal rules of a sheet: runs
// of rows that hold an inch of ink side by side.
std::vector<double> HorizontalRules(const Sheet& s, const Frame& f) {
  std::vector<double> centres;
  int first = -1;
  for (int y = 0; y <= s.height; ++y) {
    bool rule = false;
    for (int x = 0, run = 0; y < s.height && x < s.width && !rule; ++x) {
      run = s.At(x, y) ? run + 1 : 0;
      rule = run >= f.dpiX;
    }
    if (rule && first < 0) first = y;
    if (!rule && first >= 0) {
      centres.push_back((first + y - 1) / 2.0 * 3600 / f.dpiY);
      first = -1;
    }
  }
  return centres;
}

// Every long rule of the LaserJet's page lies within two dots of a rule of
// each other kind's page, and the other kinds have no rule elsewhere.
TEST_F(GraphicPagesTest, RulesLieWithinTwoDotsOnEveryKind) {
  std::vector<Sheet> laser = Render(kGraphicsLaserJet, true);
  ASSERT_EQ(laser.size(), 2u);
  for (GraphicsKind kind : {kGraphicsDeskJet, kGraphicsEpson9Pin, kGraphicsEpson24Pin}) {
    std::vector<Sheet> other = Render(kind, true);
    ASSERT_EQ(other.size(), 2u);
    Frame f = FrameOf(kind);
    double tolerance = 2.0 * 3600 / f.dpiY;
    for (int page = 0; page < 2; ++page) {
      std::vector<double> a = HorizontalRules(laser[page], FrameOf(kGraphicsLaserJet));
      std::vector<double> b = HorizontalRules(other[page], f);
      EXPECT_GT(a.size(), 20u);
      EXPECT_EQ(a.size(), b.size()) << kKindNames[kind] << " page " << page + 1;
      for (double y : a) {
        double nearest = 1e9;
        for (double z : b) nearest = std::min(nearest, std::abs(z - y));
        EXPECT_LE(nearest, tolerance) << kKindNames[kind] << " page " << page + 1 << " rule at " << y;
      }
    }
  }
}

TEST_F(GraphicPagesTest, TheFourKindsPutInkInTheSamePlaces) {
  std::vector<std::vector<uint8_t>> laser;
  for (int k = kGraphicsLaserJet; k <= kGraphicsEpson24Pin; ++k) {
    GraphicsKind kind = static_cast<GraphicsKind>(k);
    std::vector<Sheet> sheets = Render(kind, true);
    ASSERT_EQ(sheets.size(), 2u) << kKindNames[k];
    for (int page = 0; page < 2; ++page) {
      Save(sheets[page], std::string(kKindNames[k]) + "_page" + std::to_string(page + 1));
      std::vector<uint8_t> cells = Cells(sheets[page], FrameOf(kind));
      if (k == kGraphicsLaserJet) {
        laser.push_back(cells);
        EXPECT_GT(sheets[page].Count(), 100000) << "the form is drawn";
        continue;
      }
      EXPECT_GT(Agreement(laser[page], cells), 0.97) << kKindNames[k] << " page " << page + 1;
      EXPECT_GT(Agreement(cells, laser[page]), 0.97) << kKindNames[k] << " page " << page + 1;
    }
  }
}

TEST_F(GraphicPagesTest, EachAmountLiesInTheBoxOfItsLine) {
  for (GraphicsKind kind : {kGraphicsLaserJet, kGraphicsEpson9Pin}) {
    std::vector<Sheet> blank = Render(kind, false), full = Render(kind, true);
    ASSERT_EQ(blank.size(), 2u);
    ASSERT_EQ(full.size(), 2u);
    Frame f = FrameOf(kind);
    for (const Amount& a : kAmounts) {
      auto boxes = AmountBoxes(a.page);
      auto range = boxes.equal_range(a.line);
      ASSERT_NE(range.first, range.second) << "no box on line " << a.line;
      // The data ink near the line's slot, and how much of it is in a box.
      int y0 = 1728 + 600 * a.line;
      long inside = 0, outside = 0;
      const Sheet& b = blank[a.page - 1];
      const Sheet& s = full[a.page - 1];
      for (int py = (y0 - 490) * f.dpiY / 3600; py <= (y0 + 200) * f.dpiY / 3600; ++py)
        for (int px = 0; px < s.width; ++px) {
          if (!s.At(px, py) || b.At(px, py)) continue;
          int ux = px * 3600 / f.dpiX, uy = py * 3600 / f.dpiY;
          if (ux < 1800 + 360 * 44) continue;  // the amount columns only
          bool in = false;
          for (auto it = range.first; it != range.second; ++it)
            in = in || (ux >= it->second.x1 && ux <= it->second.x2 && uy >= it->second.y1 && uy <= it->second.y2);
          (in ? inside : outside) += 1;
        }
      EXPECT_GT(inside, 20) << kKindNames[kind] << " page " << a.page << " line " << a.line;
      EXPECT_EQ(outside, 0) << kKindNames[kind] << " page " << a.page << " line " << a.line;
    }
  }
}

}  // namespace
