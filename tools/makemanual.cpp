// makemanual: turns the manual's readable source into the shipped manual
// file. Usage: makemanual <source.txt> <QFIL95.MAN>. The output is the
// line count in decimal on the first line, then the source lines, each
// ending in CR LF. Lines must be printable ASCII of at most 68 characters
// (the viewer's width) and the whole file must stay within 65,535 bytes
// (the viewer keeps 16-bit file positions); anything else is refused.
// A line holding only a form feed ends a printed page; a page may have at
// most 54 lines before it, so that the printout breaks pages where the
// source does and never on its own (Print Manual fills 59 lines a page:
// four heading lines, the text, the page end and the footer).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr size_t kTextWidth = 68;
constexpr size_t kMaxFileBytes = 65535;
constexpr int kMaxPageLines = 54;
constexpr char kFormFeed = '\f';

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: makemanual <source.txt> <QFIL95.MAN>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot open\n";
    return 1;
  }
  std::vector<std::string> lines;
  std::string line;
  int number = 0, pageLines = 0, pageStart = 1;
  bool ok = true;
  auto endPage = [&](int at) {
    if (pageLines > kMaxPageLines) {
      std::cerr << argv[1] << ":" << pageStart << ": page of " << pageLines << " lines, more than "
                << kMaxPageLines << " (end it with a form feed line)\n";
      ok = false;
    }
    pageLines = 0;
    pageStart = at + 1;
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.size() == 1 && line[0] == kFormFeed) {
      endPage(number);
      lines.push_back(line);
      continue;
    }
    ++pageLines;
    for (char c : line) {
      if (c < ' ' || c > '~') {
        std::cerr << argv[1] << ":" << number
                  << ": not printable ASCII (tabs are not allowed; a form feed stands alone on its line)\n";
        ok = false;
        break;
      }
    }
    if (line.size() > kTextWidth) {
      std::cerr << argv[1] << ":" << number << ": longer than " << kTextWidth << " characters\n";
      ok = false;
    }
    lines.push_back(line);
  }
  endPage(number);
  if (!ok) return 1;
  std::ostringstream out;
  out << lines.size() << "\r\n";
  for (const std::string& l : lines) out << l << "\r\n";
  std::string bytes = out.str();
  if (bytes.size() > kMaxFileBytes) {
    std::cerr << argv[2] << ": " << bytes.size() << " bytes, more than " << kMaxFileBytes << "\n";
    return 1;
  }
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << bytes;
  if (!file) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}
