// qf95 taxsim [--json] [FILE]: the CSV interface of the research tax
// calculators, for tax year 1995. Each row (named columns, one header line)
// is turned into the entries a preparer would make on this program's
// screens, calculated as qf95 batch calculates a return, and answered by a
// CSV row of the calculator's output columns. With --json the rows are
// written as the JSON Lines that qf95 batch reads instead. The mapping is
// described in cli/README.md.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/calculate_return.h"
#include "cli/commands.h"
#include "cli/record_layout.h"
#include "cli/return_lines.h"
#include "cli/return_name.h"
#include "cli/usage.h"
#include "forms/figures_1995.h"
#include "records/1040A.h"
#include "records/1040B.h"
#include "screens/record_field.h"
#include "storage/file_layer.h"
#include "storage/file_ops_memory.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr int kYear = 1995;

// The input columns, in the calculator's documented meaning.
constexpr const char* kInputColumns[] = {
    "taxsimid", "year",     "mstat",    "page",     "sage",      "depx",     "dep13",    "dep17",
    "dep18",    "pwages",   "swages",   "psemp",    "ssemp",     "dividends", "intrec",  "stcg",
    "ltcg",     "otherprop", "nonprop", "pensions", "gssi",      "pui",      "sui",      "transfers",
    "rentpaid", "proptax",  "otheritem", "childcare", "mortgage", "idtl",
};

using Row = std::map<std::string, double>;

double Get(const Row& row, const char* column) {
  auto it = row.find(column);
  return it == row.end() ? 0 : it->second;
}
int32_t Dollars(double v) { return static_cast<int32_t>(std::llround(v)); }
// Two decimals, for the fields with cents.
double Cents(double v) { return static_cast<double>(std::llround(v * 100)) / 100; }

Json Amount(int field, const Json& value) { return {{"field", field}, {"value", value}}; }
Json Text(int position, const std::string& text) { return {{"position", position}, {"text", text}}; }
Json Record(const char* form, const char* instance, Json amounts, Json texts) {
  return {{"form", form}, {"instance", instance}, {"amounts", std::move(amounts)}, {"texts", std::move(texts)}};
}

// The entries of one row; false with the reason for a row this mapping
// cannot enter. `extraWages` is added to the primary earner's wages (for
// the marginal rate).
bool RowToReturn(const Row& row, double extraWages, Json* out, std::string* error) {
  int mstat = static_cast<int>(Get(row, "mstat"));
  int depx = static_cast<int>(Get(row, "depx"));
  const char* status = nullptr;
  switch (mstat) {
    case 1: status = depx > 0 ? "4" : "1"; break;  // single, or head of household with dependents
    case 2: status = "2"; break;
    case 6: status = "3"; break;
    default:
      *error = "mstat " + std::to_string(mstat) + " is not 1 (single), 2 (joint) or 6 (separate)";
      return false;
  }
  const bool joint = mstat == 2;
  Json records = Json::array();
  Json tpTexts = {Text(30, "TAXSIM"), Text(51, "ROW"),   Text(190, "123-45-6789"),
                  Text(75, "1 MAIN ST"), Text(155, "ANYTOWN"), Text(8, status)};
  if (mstat != 1) {
    for (const Json& t : {Text(305, "SPOUSE"), Text(326, "ROW"), Text(201, "987-65-4321")}) tpTexts.push_back(t);
  }
  if (mstat == 6) tpTexts.push_back(Text(212, "SPOUSE ROW"));
  if (mstat == 1 && depx > 0) tpTexts.push_back(Text(232, "CHILD"));
  records.push_back(Record("0010", "", Json::array(), tpTexts));

  // Form 1040: exemptions, unemployment compensation; the age boxes.
  Json frontTexts = {Text(0, "Y")};
  if (joint) frontTexts.push_back(Text(1, "Y"));
  Json frontAmounts = Json::array();
  if (depx > 0) frontAmounts.push_back(Amount(52, depx));
  if (int32_t ui = Dollars(Get(row, "pui") + Get(row, "sui"))) frontAmounts.push_back(Amount(12, ui));
  records.push_back(Record("1040A", "", frontAmounts, frontTexts));
  Json ageTexts = Json::array();
  if (Get(row, "page") >= 65) ageTexts.push_back(Text(0, "Y"));
  if (joint && Get(row, "sage") >= 65) ageTexts.push_back(Text(2, "Y"));
  if (!ageTexts.empty()) records.push_back(Record("1040B", "", Json::array(), ageTexts));

  // W-2s, one per earner (boxes 1, 3 and 5 alike).
  const std::pair<const char*, double> wages[] = {{"T", Get(row, "pwages") + extraWages},
                                                  {"S", Get(row, "swages")}};
  const char* w2Letter[] = {"A", "B"};
  for (int p = 0; p < 2; ++p) {
    double w = Cents(wages[p].second);
    if (w <= 0 || (p == 1 && mstat == 1)) continue;
    records.push_back(Record("W010", w2Letter[p], {Amount(12, w), Amount(5, w), Amount(16, w)},
                             {Text(1, wages[p].first)}));
  }
  // Schedule C per self-employed person: receipts, or a loss as other expense.
  const std::pair<const char*, double> semp[] = {{"T", Get(row, "psemp")}, {"S", Get(row, "ssemp")}};
  for (int p = 0; p < 2; ++p) {
    int32_t v = Dollars(semp[p].second);
    if (v == 0 || (p == 1 && mstat == 1)) continue;
    Json amounts = v > 0 ? Json{Amount(5, v)} : Json{Amount(26, -v)};
    records.push_back(Record("C010", w2Letter[p], amounts, {Text(1, semp[p].first)}));
  }
  if (int32_t v = Dollars(Get(row, "intrec")); v > 0)
    records.push_back(Record("B010", "", {Amount(2, v)}, {Text(45, "INTEREST")}));
  if (int32_t v = Dollars(Get(row, "dividends")); v > 0)
    records.push_back(Record("B020", "", {Amount(1, v)}, {Text(10, "DIVIDENDS")}));
  // Schedule D lines 5 and 13: gain or loss columns.
  const std::pair<const char*, const char*> gains[] = {{"D010", "stcg"}, {"D020", "ltcg"}};
  for (const auto& [form, column] : gains)
    if (int32_t v = Dollars(Get(row, column)); v != 0)
      records.push_back(Record(form, "", {v > 0 ? Amount(15, v) : Amount(14, -v)}, Json::array()));
  // Other income worksheet: property and other income, each on a line.
  Json otherAmounts = Json::array(), otherTexts = Json::array();
  const std::pair<const char*, const char*> other[] = {{"otherprop", "OTHER PROPERTY INCOME"},
                                                       {"nonprop", "OTHER INCOME"}};
  for (const auto& [column, label] : other)
    if (double v = Cents(Get(row, column)); v != 0) {
      int line = static_cast<int>(otherAmounts.size());
      otherAmounts.push_back(Amount(line, v));
      otherTexts.push_back(Text(30 + 30 * line, label));
    }
  if (!otherAmounts.empty()) records.push_back(Record("W020", "", otherAmounts, otherTexts));
  if (double v = Cents(Get(row, "pensions")); v > 0) records.push_back(Record("W040", "", {Amount(0, v)}, Json::array()));
  if (int32_t v = Dollars(Get(row, "gssi")); v > 0) records.push_back(Record("W050", "", {Amount(0, v)}, Json::array()));
  // Schedule A: real estate taxes (line 6), state and local income taxes
  // (line 5), home mortgage interest (line 10).
  Json itemized = Json::array();
  if (int32_t v = Dollars(Get(row, "proptax")); v > 0) itemized.push_back(Amount(9, v));
  if (int32_t v = Dollars(Get(row, "otheritem")); v > 0) itemized.push_back(Amount(61, v));
  if (int32_t v = Dollars(Get(row, "mortgage")); v > 0) itemized.push_back(Amount(14, v));
  if (!itemized.empty()) records.push_back(Record("A010", "", itemized, Json::array()));

  // Schedule EIC: the qualifying children (dep18), at most the two the
  // schedule names; ten years old, lived at home all year.
  const int eicChildren = std::clamp(static_cast<int>(Get(row, "dep18")), 0, 2);
  if (eicChildren > 0) {
    Json months = Json::array(), children = Json::array();
    constexpr int kNameText[2] = {200, 300}, kBirthYear[2] = {13, 15};
    const char* kSsn[2] = {"111-22-3333", "111-22-4444"};
    for (int c = 0; c < eicChildren; ++c) {
      months.push_back(Amount(1 + c, 12));
      for (const Json& t : {Text(kNameText[c], "CHILD"), Text(kNameText[c] + 20, c == 0 ? "ONE" : "TWO"),
                            Text(kNameText[c] + 40, kSsn[c]), Text(kNameText[c] + 60, "SON"),
                            Text(kBirthYear[c], "85"), Text(17 + c, "N"), Text(19 + c, "N")})
        children.push_back(t);
    }
    records.push_back(Record("W030", "", months, children));
  }
  // Form 2441: the child care expenses paid for the children under 13
  // (dep13) to one provider; the form applies the limits and percentages.
  if (int32_t v = Dollars(Get(row, "childcare")); v > 0 && Get(row, "dep13") > 0) {
    const int persons = std::min(static_cast<int>(Get(row, "dep13")), 99);
    records.push_back(Record("2441A", "", {Amount(1, persons), Amount(10, v)},
                             {Text(10, "DAY CARE"), Text(30, "2 ELM ST"), Text(60, "ANYTOWN"),
                              Text(90, "12-3456789")}));
  }
  *out = {{"version", 2}, {"records", std::move(records)}};
  return true;
}

// The amount of a record's field (by its record source's name), found in
// the answer by the line and label it is shown with; 0 where the answer
// does not list it.
int32_t Field(const Json& answer, const char* record, int field) {
  const RecordSource* source = FindRecordSource(std::string(record) + std::string(5 - std::strlen(record), ' '));
  for (int i = 0; source != nullptr && i < source->fieldCount; ++i) {
    const RecordField& f = source->fields[i];
    if (!f.amount || f.index != field) continue;
    const std::string line = ShownLineOf(f);
    for (const Json& l : answer["lines"])
      if (l["record"] == record && l["line"] == line && l["label"] == f.label) return l["value"].get<int32_t>();
  }
  return 0;
}

namespace f1040a = record_1040a;
namespace f1040b = record_1040b;

int32_t IncomeTax(const Json& answer) {
  return Field(answer, "1040B", f1040b::kLine54TotalTax) - Field(answer, "1040B", f1040b::kLine47SeTax) -
         Field(answer, "1040B", f1040b::kLine57Eic);
}

// Employee and employer social security and Medicare on wages, with the
// self-employment tax.
double Fica(const Row& row, const Json& answer) {
  double total = Field(answer, "1040B", f1040b::kLine47SeTax);
  for (const char* column : {"pwages", "swages"}) {
    double w = Get(row, column);
    if (w <= 0) continue;
    double base = std::min(w, static_cast<double>(figures_1995::kSocialSecurityWageBase));
    total += 2 * (base * figures_1995::kEmployeeSocialSecurityRate / 1000.0 +
                  w * figures_1995::kEmployeeMedicareRate / 10000.0);
  }
  return std::round(total * 100) / 100;
}

bool ParseHeader(const std::string& line, std::vector<std::string>* columns, std::string* error) {
  std::stringstream s(line);
  for (std::string c; std::getline(s, c, ',');) {
    c.erase(0, c.find_first_not_of(" \t\""));
    c.erase(c.find_last_not_of(" \t\"\r") + 1);
    bool known = false;
    for (const char* k : kInputColumns) known = known || c == k;
    if (!known) {
      std::string list;
      for (const char* k : kInputColumns) list += (list.empty() ? "" : " ") + std::string(k);
      *error = "unknown column \"" + c.substr(0, 40) + "\"; the columns are " + list;
      return false;
    }
    columns->push_back(c);
  }
  return true;
}

bool ParseRow(const std::string& line, const std::vector<std::string>& columns, Row* row, std::string* error) {
  std::stringstream s(line);
  size_t i = 0;
  for (std::string cell; std::getline(s, cell, ','); ++i) {
    if (i >= columns.size()) {
      *error = "more values than columns";
      return false;
    }
    char* end = nullptr;
    double v = std::strtod(cell.c_str(), &end);
    while (end && (*end == ' ' || *end == '\r' || *end == '\t')) ++end;
    if (end == cell.c_str() || (end && *end) || !std::isfinite(v) || std::fabs(v) > 1e9) {
      *error = "column " + columns[i] + ": not a number";
      return false;
    }
    (*row)[columns[i]] = v;
  }
  if (Get(*row, "year") != kYear) {
    *error = "year " + std::to_string(static_cast<long>(Get(*row, "year"))) + ": this calculator is for 1995 only";
    return false;
  }
  return true;
}

}  // namespace

int TaxsimCommand(const Arguments& args) {
  if (args.size() == 1 && IsHelpArgument(args[0])) {
    std::fputs(CommandUsage("taxsim"), stdout);
    return kExitOk;
  }
  bool json = false;
  std::string path;
  for (const std::string& a : args) {
    if (a == "--json") json = true;
    else if (a.size() > 1 && a[0] == '-') return UsageError("taxsim: unknown option \"" + a + "\"");
    else if (path.empty()) path = a;
    else return UsageError("taxsim: give at most one file: qf95 taxsim [--json] [FILE]");
  }
  std::ifstream file;
  if (!path.empty() && path != "-") {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
      std::fprintf(stderr, "qf95: taxsim: can't read %s\n", path.c_str());
      return kExitUsage;
    }
    file.open(path, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "qf95: taxsim: can't read %s: %s\n", path.c_str(), std::strerror(errno));
      return kExitUsage;
    }
  }
  std::istream& in = file.is_open() ? static_cast<std::istream&>(file) : std::cin;
  std::string line, error;
  std::vector<std::string> columns;
  if (!std::getline(in, line) || !ParseHeader(line, &columns, &error)) {
    std::fprintf(stderr, "qf95: taxsim: %s\n", error.empty() ? "no header line" : error.c_str());
    return kExitUsage;
  }
  // The returns calculated live in memory only.
  const FileOps* files = SetFileOps(&kMemoryFileOps);
  // The first answered row's idtl sets the columns of every row.
  int detailColumns = -1;
  int bad = 0;
  long number = 1;
  while (std::getline(in, line)) {
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    Row row;
    Json ret;
    bool ok = ParseRow(line, columns, &row, &error) && RowToReturn(row, 0, &ret, &error);
    if (ok && json) {
      // Named by its id where that makes a return name; batch names the rest
      // by their line.
      const std::string name = "T" + std::to_string(static_cast<long>(Get(row, "taxsimid")));
      if (ReturnNameOk(name)) ret["name"] = name;
      std::printf("%s\n", ret.dump().c_str());
      continue;
    }
    Json answer, raised;
    const std::string file1 = "R.T95", file2 = "M.T95";
    if (ok) ok = CalculateReturn(ret, file1, &answer, &error);
    if (ok && RowToReturn(row, 100, &ret, &error)) ok = CalculateReturn(ret, file2, &raised, &error);
    MemoryFilesClear();
    if (!ok) {
      ++bad;
      std::fprintf(stderr, "qf95: taxsim: line %ld: %s\n", number, error.c_str());
      continue;
    }
    if (detailColumns < 0) {
      detailColumns = Get(row, "idtl") == 2;
      std::printf("taxsimid,year,state,fiitax,siitax,fica,frate,srate,ficar");
      if (detailColumns) std::printf(",v10,v11,v12,v13,v14,v17,v18,v19,v24,v25,v27,v28");
      std::printf("\n");
    }
    const bool detail = detailColumns == 1;
    int32_t tax = IncomeTax(answer);
    double frate = (IncomeTax(raised) - tax);  // per 100 dollars: percent
    double wages = Get(row, "pwages") + 100;
    double ficar = wages <= figures_1995::kSocialSecurityWageBase
                       ? 2 * (figures_1995::kEmployeeSocialSecurityRate / 10.0 + figures_1995::kEmployeeMedicareRate / 100.0)
                       : 2 * figures_1995::kEmployeeMedicareRate / 100.0;
    std::printf("%ld,%d,0,%d,0,%.2f,%.2f,0,%.2f", static_cast<long>(Get(row, "taxsimid")), kYear, tax, Fica(row, answer),
                frate, ficar);
    if (detail) {
      const char* b = "1040B";
      std::printf(",%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d",
                  Field(answer, b, f1040b::kLine32Agi), Field(answer, "1040A", f1040a::kLine19Unemployment),
                  Field(answer, "1040A", f1040a::kLine20bTaxableSocSec),
                  Field(answer, b, f1040b::kLine34StandardDeduction), Field(answer, b, f1040b::kLine36ExemptionAmount),
                  Field(answer, b, f1040b::kLine34Itemized), Field(answer, b, f1040b::kLine37TaxableIncome),
                  Field(answer, b, f1040b::kLine38Tax), Field(answer, b, f1040b::kLine41CareCredit),
                  Field(answer, b, f1040b::kLine57Eic), Field(answer, b, f1040b::kLine48Amt),
                  Field(answer, b, f1040b::kLine40));
    }
    std::printf("\n");
  }
  SetFileOps(files);
  if (std::fflush(stdout) != 0) return kExitProblem;
  return bad > 0 ? kExitUsage : kExitOk;
}
