// What qf95 knows of each record of a return, gathered once from the table
// of screens and the screen sources: the record codes the return's screens
// use, each record's size, which instance letters it takes, and the fields
// that its screens declare (kind, amount number or text position, length,
// entered or computed, label and form line). Screens that still carry the
// placeholder table (text fields on their marks, no handler) declare
// nothing; their records are handled by raw positions. Where a record has a
// record source (data/records), labels and lines are the source's.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "screens/record_field.h"

struct FieldInfo {
  int kind = 0;
  int index = 0;   // amount number, or text position from 0
  int length = 0;  // cells of the value, without a number's sign cell
  bool enterable = false;
  bool upper = false;            // a text field whose letters are upper-cased
  bool refusesNegative = false;  // an amount whose line is never below zero
  std::string label;
  std::string line;
  std::string screen;  // ID of the screen that declares it
};

enum class InstanceRule { kBlank, kLetter, kBlankOrLetter, kTaxpayerSpouse };

struct RecordLayout {
  std::string code;  // five characters, blank-padded
  int valueCount = 0;
  int textSize = 0;  // characters of the text area (without its final zero)
  InstanceRule instances = InstanceRule::kBlankOrLetter;
  std::vector<FieldInfo> amounts;  // by amount number
  std::vector<FieldInfo> texts;    // by position
  // Lookups into them, -1 where there is none: by amount number, by the
  // position a text field starts at, and by each position a field covers.
  std::vector<int16_t> amountAt, textAt, textCovering;
};

// The five-character code of a record key, blank-padded.
std::string RecordCode(const std::string& form);
const RecordLayout* FindRecordLayout(const std::string& code);
const std::vector<RecordLayout>& AllRecordLayouts();
// The record source of a five-character code, nullptr when it has none.
const RecordSource* FindRecordSource(const std::string& code);

const FieldInfo* FindAmountField(const RecordLayout& layout, int index);
const FieldInfo* FindTextField(const RecordLayout& layout, int position);  // starting there
// The declared text field covering a position, nullptr when none.
const FieldInfo* TextFieldCovering(const RecordLayout& layout, int position);

// Why an instance letter does not suit the record; nullptr when it does.
const char* InstanceProblem(const RecordLayout& layout, char letter);

// The decimals of a numeric kind (kinds 11 to 19), 0 for whole amounts.
int KindDecimals(int kind);
bool IsAmountKind(int kind);
