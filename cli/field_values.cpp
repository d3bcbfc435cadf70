// Imported values checked and converted through the field engine's own
// conversions (ParseNumber, ParseDate, FormatField).
#include "cli/field_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "screens/field_convert.h"
#include "screens/field_engine.h"
#include "screens/field_entry.h"

namespace {

constexpr const char* kNotAllowed = "a character the screen does not accept";
constexpr const char* kNotStorable = "a character a record text cannot hold";

bool AllBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The field engine's conversion of a typed amount.
bool ParseTypedAmount(const std::string& text, int decimals, int32_t* amount, std::string* reason) {
  const char* saved = g_errorText;
  g_errorText = nullptr;
  *amount = ParseNumber(text.c_str(), decimals);
  const char* error = g_errorText;
  g_errorText = saved;
  if (error != nullptr) {
    *reason = error;
    return false;
  }
  return true;
}

// Kinds 7, 8 and 9: the first character decides, as on the screen.
bool ConvertLetter(int kind, char c, char* stored, std::string* reason) {
  switch (kind) {
    case kKindCheck:
      if (c == 'X' || c == 'x' || c == '1') *stored = 'X';
      else if (c == ' ') *stored = ' ';
      else *reason = "MUST BE \"X\", \"1\", or BLANK";
      break;
    case kKindYesNo:
      if (c == 'Y' || c == 'y' || c == '1') *stored = 'Y';
      else if (c == 'N' || c == 'n' || c == '2') *stored = 'N';
      else if (c == ' ') *stored = ' ';
      else *reason = "MUST BE \"Y\", \"N\", \"1\", \"2\" or BLANK";
      break;
    default:
      if (c == 'T' || c == 't') *stored = 'T';
      else if (c == 'S' || c == 's') *stored = 'S';
      else if (c == ' ') *stored = ' ';
      else *reason = "MUST BE \"T\" or \"S\"";
      break;
  }
  return reason->empty();
}

}  // namespace

bool StorableCharacter(char c) {
  auto b = static_cast<unsigned char>(c);
  return b != 0 && b != 0x1F && b != 0xFF;
}

bool AmountFitsField(int kind, int length, int32_t value) {
  int32_t numbers[1] = {value};
  char text[2] = " ";
  FieldAreas saved = CurrentFieldAreas();
  FieldEntry* savedTable = g_fieldTable;
  int savedCount = g_fieldCount;
  FieldEntry entry = MakeFieldEntry(0, 3, 0, 0, false, kind, length, true);
  SetFieldAreas({numbers, text, 2, 1});
  SetFieldTable(&entry, 1);
  DecodeField(1);
  bool overflow = FormatField(1) != 0;
  SetFieldTable(savedTable, savedCount);
  SetFieldAreas(saved);
  return !overflow;
}

int64_t PowerOfTen(int decimals) {
  int64_t p = 1;
  for (int i = 0; i < decimals; ++i) p *= 10;
  return p;
}

nlohmann::ordered_json AmountAsNumber(int32_t stored, int decimals) {
  int64_t unit = PowerOfTen(decimals);
  if (stored % unit == 0) return stored / unit;
  return static_cast<double>(stored) / static_cast<double>(unit);
}

bool CheckAmountValue(const FieldInfo* field, const nlohmann::ordered_json& value, int32_t* amount,
                      std::string* reason, int version) {
  int decimals = field != nullptr ? KindDecimals(field->kind) : 0;
  if (version >= 2 && value.is_number()) {
    // The amount in the field's own unit (dollars): exact to its decimals.
    double units = value.get<double>() * static_cast<double>(PowerOfTen(decimals));
    double whole = std::nearbyint(units);
    if (!std::isfinite(units) || std::fabs(units - whole) > 1e-4) {
      *reason = decimals > 0 ? "more decimals than the field has (" + std::to_string(decimals) + ")"
                             : "not a whole number; the field holds whole dollars";
      return false;
    }
    if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max()) {
      *reason = "NUMBER TOO LONG";
      return false;
    }
    *amount = static_cast<int32_t>(whole);
  } else if (value.is_number_integer()) {
    bool fits = value.is_number_unsigned()
                    ? value.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                    : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                          value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) {
      *reason = "NUMBER TOO LONG";
      return false;
    }
    *amount = static_cast<int32_t>(value.get<int64_t>());
  } else if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    for (char c : text) {
      if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) {
        *reason = "INVALID NUMERIC VALUE";
        return false;
      }
    }
    if (!ParseTypedAmount(text, decimals, amount, reason)) return false;
  } else if (value.is_number()) {
    *reason = decimals > 0 ? "not a whole number of the field's units (hundredths and the like); "
                             "give an integer, or a text such as \"12.50\""
                           : "not a whole number; give an integer, or a text such as \"12.50\"";
    return false;
  } else {
    *reason = "an amount must be a number or a text";
    return false;
  }
  if (field != nullptr && field->enterable && field->refusesNegative && *amount < 0) {
    *reason = "INVALID NUMERIC VALUE";
    return false;
  }
  if (field != nullptr && field->enterable && !AmountFitsField(field->kind, field->length, *amount)) {
    *reason = "NUMBER TOO LONG";
    return false;
  }
  return true;
}

bool CheckFieldText(const FieldInfo& field, const std::string& bytes, std::string* stored,
                    std::string* reason) {
  std::string text = bytes;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (static_cast<int>(text.size()) > field.length) {
    *reason = "TEXT TOO LONG: the field holds " + std::to_string(field.length) +
              (field.length == 1 ? " character" : " characters");
    return false;
  }
  for (char c : text) {
    auto b = static_cast<unsigned char>(c);
    bool ok = field.enterable ? b >= 32 && b <= 126 : StorableCharacter(c);
    if (!ok) {
      *reason = field.enterable ? kNotAllowed : kNotStorable;
      return false;
    }
  }
  std::string value = text;
  value.resize(static_cast<size_t>(field.length), ' ');
  if (field.enterable && !AllBlank(text)) {
    // The screen upper-cases such a field's letters as they are typed.
    if (field.upper) {
      for (std::string* s : {&text, &value})
        for (char& c : *s)
          if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    switch (field.kind) {
      case kKindCheck:
      case kKindYesNo:
      case kKindTaxpayerSpouse:
        if (!ConvertLetter(field.kind, text[0], &value[0], reason)) return false;
        break;
      case kKindSsn: {
        char display[kFieldBufferSize];
        if (!ParseSsn(display, text.c_str())) {
          *reason = "INVALID SOCIAL SECURITY NUMBER";
          return false;
        }
        value.assign(display, std::strlen(display));
        value.resize(static_cast<size_t>(field.length), ' ');
        break;
      }
      case kKindDate:
      case kKindDateOrText: {
        char display[kFieldBufferSize];
        std::memset(display, ' ', sizeof display);
        std::memcpy(display, value.data(), value.size());
        display[value.size()] = 0;
        if (!ParseDate(display, text.c_str(), field.kind == kKindDateOrText)) {
          *reason = "INVALID DATE";
          return false;
        }
        value.assign(display, std::strlen(display));
        value.resize(static_cast<size_t>(field.length), ' ');
        break;
      }
      default:
        break;
    }
  }
  *stored = value;
  return true;
}
