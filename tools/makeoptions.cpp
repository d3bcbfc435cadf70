// makeoptions: makes the shipped data files from their readable source.
//
// Usage: makeoptions SOURCE.txt OUTDIR
//
// Writes OUTDIR/TOPTN.DAT, the options record scrambled as the program reads
// it, from SOURCE (every field named once, see data/options/toptn.txt), and
// OUTDIR/TPREP.DAT, twenty empty preparer slots (3840 zero bytes) readable
// and writable by the owner only.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "storage/options_format.h"
#include "storage/preparer.h"

namespace {

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "makeoptions: %s\n", message.c_str());
  std::exit(1);
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  size_t b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::map<std::string, std::string> ReadSource(const char* path) {
  std::ifstream in(path);
  if (!in) Fail(std::string("cannot read ") + path);
  std::map<std::string, std::string> fields;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    size_t eq = t.find('=');
    if (eq == std::string::npos) Fail("line " + std::to_string(number) + ": no \"=\"");
    std::string name = Trim(t.substr(0, eq));
    if (fields.count(name)) Fail("line " + std::to_string(number) + ": " + name + " given twice");
    fields[name] = Trim(t.substr(eq + 1));
  }
  return fields;
}

class Fields {
 public:
  explicit Fields(std::map<std::string, std::string> fields) : fields_(std::move(fields)) {}

  std::string Take(const std::string& name) {
    auto it = fields_.find(name);
    if (it == fields_.end()) Fail("missing field " + name);
    std::string value = it->second;
    fields_.erase(it);
    return value;
  }
  int Number(const std::string& name, int low, int high) {
    std::string v = Take(name);
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    if (v.empty() || *end != 0 || n < low || n > high) {
      Fail(name + ": expected a number " + std::to_string(low) + " to " + std::to_string(high));
    }
    return static_cast<int>(n);
  }
  // A quoted text copied into `size` bytes, padded with `pad`.
  void Text(const std::string& name, char* out, size_t size, char pad) {
    std::string v = Take(name);
    if (v.size() < 2 || v.front() != '"' || v.back() != '"') Fail(name + ": expected a quoted text");
    v = v.substr(1, v.size() - 2);
    if (v.size() > size) Fail(name + ": longer than " + std::to_string(size) + " characters");
    std::memset(out, pad, size);
    std::memcpy(out, v.data(), v.size());
  }
  void Attributes(const std::string& name, uint8_t* out) {
    std::istringstream in(Take(name));
    std::string byte;
    int count = 0;
    while (in >> byte) {
      char* end = nullptr;
      unsigned long v = std::strtoul(byte.c_str(), &end, 16);
      if (byte.size() != 2 || *end != 0 || count == 15) Fail(name + ": expected 15 hexadecimal bytes");
      out[count++] = static_cast<uint8_t>(v);
    }
    if (count != 15) Fail(name + ": expected 15 hexadecimal bytes");
  }
  void CheckAllUsed() const {
    if (!fields_.empty()) Fail("unknown field " + fields_.begin()->first);
  }

 private:
  std::map<std::string, std::string> fields_;
};

void WriteFile(const std::string& path, const uint8_t* bytes, size_t size, mode_t mode) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
  if (fd < 0 || fchmod(fd, mode) != 0 || write(fd, bytes, size) != static_cast<ssize_t>(size) ||
      close(fd) != 0) {
    Fail("cannot write " + path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) Fail("usage: makeoptions SOURCE.txt OUTDIR");
  Fields f(ReadSource(argv[1]));
  OptionsRecord o;
  std::memset(&o, 0, sizeof o);
  f.Text("printer-name", o.printerName, sizeof o.printerName, ' ');
  o.printerKind = static_cast<uint8_t>(f.Number("printer-kind", 0, 4));
  o.printerPort = static_cast<char>('0' + f.Number("printer-port", 1, 3));
  f.Text("underline-on", o.code[0], 15, 0);
  f.Text("underline-off", o.code[1], 15, 0);
  f.Text("bold-on", o.code[2], 15, 0);
  f.Text("bold-off", o.code[3], 15, 0);
  o.underline = static_cast<uint8_t>(f.Number("underline", 0, 1));
  o.bold = static_cast<uint8_t>(f.Number("bold", 0, 1));
  o.pauseForForm = static_cast<uint8_t>(f.Number("pause-for-form", 0, 1));
  o.formFeedBeforePages = static_cast<uint8_t>(f.Number("form-feed-before-pages", 0, 1));
  if (o.pauseForForm && o.formFeedBeforePages) Fail("pause-for-form and form-feed-before-pages exclude each other");
  f.Text("order-code", o.orderCode, sizeof o.orderCode, ' ');
  o.outputMethod = static_cast<char>('0' + f.Number("output-method", 1, 3));
  o.displayType = static_cast<char>('0' + f.Number("display-type", 1, 2));
  f.Attributes("colour", o.colour);
  f.Attributes("mono", o.mono);
  f.CheckAllUsed();
  std::memcpy(o.formatTag, kOptionsTag, 8);

  uint8_t stored[kOptionsSize];
  ScrambleOptions(reinterpret_cast<const uint8_t*>(&o), stored);
  std::string dir = argv[2];
  WriteFile(dir + "/" + kOptionsFile, stored, sizeof stored, 0644);
  std::vector<uint8_t> slots(kPreparerSlots * kPreparerSize, 0);
  WriteFile(dir + "/" + kPreparerFile, slots.data(), slots.size(), 0600);
  return 0;
}
