// The lines of a calculated return as qf95 reports them: every line of
// Form 1040 (its pages "1040A" and "1040B"), and for each other form
// present the computed lines its screens name, each with the form, the line
// number, the label the screen shows and the amount (in dollars, with the
// field's decimals). Read from the open return.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

class JsonWriter;
struct RecordField;

nlohmann::ordered_json ReturnLines();
// The same lines written as the JSON list ReturnLines().dump() gives.
void WriteReturnLines(JsonWriter* out);
// The line a record source's field is shown on: its form line, or where its
// label names none the one its name carries ("line38_tax" -> "38").
std::string ShownLineOf(const RecordField& f);
// The form name of a record code ("1040B" -> "1040", "B010" -> "Schedule B").
std::string FormOfRecord(const std::string& code);
