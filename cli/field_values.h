// The checks of imported values, made as the field engine checks a value
// typed into the field: an amount must convert (a whole number of the
// field's units, or a text as it would be typed) and, in an entered field,
// fit the field's picture; a text must fit its field, hold only characters
// the screen accepts, and be a date, a check mark, a yes/no or a
// taxpayer/spouse letter where the kind asks for one; it is stored as the
// engine stores it (upper-cased, dates as MM/DD/YY, letters converted).
// Values at positions no screen declares only need to fit the record and
// be storable.
#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/record_layout.h"

// `field` is nullptr for an amount no screen declares. In format version 1
// a JSON number is the stored integer (hundredths in a field with cents);
// from version 2 on it is the amount itself (dollars, with as many decimals
// as the field has). A text is converted as typed on the screen in both.
// False with the reason.
bool CheckAmountValue(const FieldInfo* field, const nlohmann::ordered_json& value, int32_t* amount,
                      std::string* reason, int version = 1);

// The stored integer of a decimal field as the JSON number of version 2.
nlohmann::ordered_json AmountAsNumber(int32_t stored, int decimals);

// The text `bytes` (code page 437) for the declared field `field`; on success
// `stored` is the field's stored characters, `field->length` of them.
bool CheckFieldText(const FieldInfo& field, const std::string& bytes, std::string* stored,
                    std::string* reason);

// Whether the record text can hold a character: the stream of a record
// reserves 0x1F and 0xFF, and a zero byte ends the text area.
bool StorableCharacter(char c);

// True when a value fits the picture of a numeric field of this kind and
// length, as the screen shows it.
bool AmountFitsField(int kind, int length, int32_t value);
