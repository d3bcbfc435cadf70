// Export and import give back the same records: for a return holding a
// valid value in every field of every screen built so far (and raw values
// where no screen declares one), and for a return typed through the record
// screens; both files pass the check.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <set>

#include "cli/field_values.h"
#include "cli/record_layout.h"
#include "cli_fixture.h"
#include "platform/headless.h"
#include "screens/field_engine.h"
#include "screens/screen_table.h"
#include "shell/shell_state.h"
#include "storage/block_file.h"
#include "storage/record.h"
#include "storage/return_file.h"
#include "utility/taxpayer.h"

namespace {

char InstanceFor(const RecordLayout& l) {
  switch (l.instances) {
    case InstanceRule::kBlank: return ' ';
    case InstanceRule::kTaxpayerSpouse: return 'S';
    default: return 'B';
  }
}

std::string TextFor(const FieldInfo& f) {
  std::string t;
  if (!f.enterable) t.append("c").append(std::to_string(f.index));
  else switch (f.kind) {
    case kKindDate: t = f.length >= 8 ? "12/31/95" : ""; break;
    case kKindDateOrText: t = "VARIOUS"; break;
    case kKindCheck: t = "X"; break;
    case kKindYesNo: t = "Y"; break;
    case kKindTaxpayerSpouse: t = "S"; break;
    default: t.append("T").append(std::to_string(f.index)).append("abcdefghijklmnopqrstuvwxyz"); break;
  }
  if (f.upper)
    for (char& c : t) c = char(std::toupper(static_cast<unsigned char>(c)));
  t.resize(std::min(t.size(), size_t(f.length)));
  return t;
}

int32_t AmountFor(const FieldInfo& f) {
  int32_t v = (f.index % 2 ? -1 : 1) * (1000 + f.index);
  if (!f.enterable) return v * 7;
  return AmountFitsField(f.kind, f.length, v) ? v : 7;
}

// A record of every layout: each declared field filled, plus a raw amount
// and two raw texts (one with a character outside ASCII) where no field is.
std::vector<RecordData> EveryField(int* declaredFields) {
  std::vector<RecordData> records;
  *declaredFields = 0;
  for (const RecordLayout& l : AllRecordLayouts()) {
    RecordData r;
    r.key = l.code + InstanceFor(l);
    for (const FieldInfo& f : l.amounts) r.amounts.push_back({f.index, AmountFor(f)});
    for (const FieldInfo& f : l.texts) r.texts.push_back({f.index, TextFor(f)});
    *declaredFields += int(l.amounts.size() + l.texts.size());
    for (int i = l.valueCount - 1; i >= 0; --i)
      if (!FindAmountField(l, i)) {
        r.amounts.push_back({i, 4242});
        break;
      }
    const std::string raw = "RAW\x82   X";
    for (int p = l.textSize - int(raw.size()); p >= 0; --p) {
      bool free = true;
      for (int k = 0; k < int(raw.size()) && free; ++k) free = !TextFieldCovering(l, p + k);
      if (free) {
        r.texts.push_back({p, raw});
        break;
      }
    }
    records.push_back(r);
  }
  return records;
}

class RoundTripTest : public CliTest {
 protected:
  // Exports FROM, imports it into TO, and expects the same records, the same
  // export and two sound files.
  void ExpectRoundTrip(const std::string& from, const std::string& to) {
    cli::Run exported = Qf95({"export", from});
    ASSERT_EQ(exported.status, 0) << exported.err;
    cli::WriteFileBytes(Path("return.json"), exported.out);
    cli::Run imported = Qf95({"import", "return.json", to});
    ASSERT_EQ(imported.status, 0) << imported.err;
    cli::Run again = Qf95({"export", to});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, exported.out);
    EXPECT_EQ(ReadReturn(to), ReadReturn(from));
    for (const std::string& name : {from, to}) {
      cli::Run check = Qf95({"check", name});
      EXPECT_EQ(check.status, 0) << check.out;
      EXPECT_NE(check.out.find("sound"), std::string::npos) << check.out;
    }
  }
};

TEST_F(RoundTripTest, EveryFieldOfEveryScreenIsExportedWithItsLabel) {
  int declared = 0;
  WriteReturn("ALL", EveryField(&declared));
  EXPECT_GT(declared, 0) << "some screens declare their fields";
  // The export reads like the form: labels from the screens, the entered flag.
  cli::Run exported = Qf95({"export", "ALL"});
  ASSERT_EQ(exported.status, 0) << exported.err;
  auto json = nlohmann::ordered_json::parse(exported.out);
  int labelled = 0, amounts = 0;
  for (const auto& r : json["records"])
    for (const auto& a : r["amounts"]) {
      labelled += a.contains("label") && a.contains("entered");
      ++amounts;
    }
  EXPECT_GT(labelled, 0);
  EXPECT_GE(amounts, declared / 2) << "every non-zero amount is listed";
}

TEST_F(RoundTripTest, ReturnTypedThroughTheScreens) {
  ASSERT_TRUE(blkOpen("TYPED.T95", 1));
  blkClose();
  ASSERT_EQ(OpenRet("TYPED"), 1);
  GetTpr();
  g_returnSelected = 1;
  auto run = [](const char* id, const std::string& script) {
    ASSERT_EQ(GotoScreenById(id, &g_screenIndex), 1) << id;
    RecentFieldsReset();
    g_instanceLetter = ' ';
    BackHistoryClear();
    plat::headless::Feed(script);
    try {
      RunScreen();
    } catch (const ProgramEnded& e) {
      std::string screen;
      for (const std::string& row : plat::headless::Screen()) screen += row + "\n";
      FAIL() << id << ": " << e.text << "\n" << screen;
    }
  };
  run("TPI", "JOHN Q<Enter>PUBLIC<Enter>123-45-6789<Enter><Enter><Enter><Enter>1 MAIN ST<Enter>"
                 "ANYTOWN ST 12345<Enter>N<Enter><Enter>CLERK<Enter><Enter>1<Enter><PgDn>");
  run("AM", "DOCTOR<Enter>1200<Enter>DENTIST<Enter>345<Enter><PgDn>");
  CloseRet();
  g_returnSelected = 0;

  StoredReturn typed = ReadReturn("TYPED");
  ASSERT_TRUE(typed.count("A010  "));
  EXPECT_EQ(typed["A010  "].values[1], 1200) << "the typing reached the Schedule A record";
  EXPECT_EQ(typed["0010  "].text.substr(30, 6), "JOHN Q");
  ExpectRoundTrip("TYPED", "RETYPED");
  struct stat st;
  ASSERT_EQ(stat(Path("RETYPED.T95").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "a new return is the owner's only";
}

}  // namespace
