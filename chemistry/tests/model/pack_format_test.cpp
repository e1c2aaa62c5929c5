// The embedded chemistry pack against its format: every record it holds is checked, and so are the
// totals of the procedure records and of the documented questions.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "capability_count.hpp"
#include "embedded.hpp"
#include "model/model.hpp"
#include "pack/pack.hpp"
#include "question_layout.hpp"

namespace qv {
namespace {

using chem_tests::kCapabilityCount;
using chem_tests::question_layout;
using chem_tests::QuestionLayout;
using chem_tests::UnansweredQuestion;

// An embedded document as JSON; null when it is missing or does not parse.
Json embedded_json(const char* name) {
  // Both steps that can fail, the lookup and the parse, fall back to a null Json, so a caller sees
  // the failure as a value that is not an object or array. Repeated keys are rejected, so one of
  // two equal keys cannot quietly win.
  std::optional<std::string_view> text = data::embedded_document(name);
  if (!text) return Json();
  JsonParse parsed = json_parse(*text, DuplicateKeys::Reject);
  return parsed.ok() ? *parsed.value : Json();
}

// The document is parsed on the first call and then shared by the tests; a failed read is kept as
// null for the rest of the run. LoadsWithItsTopLevel is the test that asserts an object here.
const Json& pack_json() {
  static const Json doc = embedded_json("chemistry-pack.json");
  return doc;
}

// Loaded once and shared, like pack_json(). A failed load leaves an empty Model and drops the
// error text, so the reason for a failure is only reported by LoadsWithItsTopLevel, which loads
// the pack again for itself.
const Model& pack_model() {
  static const Model model = [] {
    std::optional<std::string_view> text = data::embedded_document("chemistry-pack.json");
    PackLoad load = load_pack(text.value_or(""));
    return load.ok() ? std::move(*load.model) : Model{};
  }();
  return model;
}

// Uses load_pack directly instead of pack_model() so that load.error can be printed. The name,
// distribution and version are literals and have to change together with the pack.
TEST(ChemistryPack, LoadsWithItsTopLevel) {
  std::optional<std::string_view> text = data::embedded_document("chemistry-pack.json");
  ASSERT_TRUE(text);
  PackLoad load = load_pack(*text);
  ASSERT_TRUE(load.ok()) << load.error;
  EXPECT_EQ(load.model->model, "chemistry");
  EXPECT_EQ(load.model->distribution, "chemistry-norvel");
  EXPECT_EQ(load.model->version, "1.0.3");
  EXPECT_TRUE(load.model->relations.empty());
  const Json& doc = pack_json();
  ASSERT_TRUE(doc.is_object());
  std::set<std::string> keys;
  for (const auto& [k, v] : doc.as_object()) keys.insert(k);
  // Set equality fails on an extra key as well as on a missing one, so a new top-level section has
  // to be entered here.
  EXPECT_EQ(keys, (std::set<std::string>{"distribution", "forms", "kinds", "labels", "model", "procedures",
                                         "relations", "skipped", "terms", "version"}));
  // Comparing the dump with "[]" settles in one step that the value is an array and that it is
  // empty; null or {} would fail.
  EXPECT_EQ(doc.find("relations")->dump(), "[]");
  EXPECT_EQ(doc.find("skipped")->dump(), "[]");
  EXPECT_TRUE(doc.find("procedures")->is_array());
  EXPECT_TRUE(doc.find("forms")->is_array());
}

TEST(ChemistryPack, Kinds) {
  const Model& m = pack_model();
  // Every kind of the document was loaded, with its unit and whether it is a difference.
  const Json::Object& document_kinds = pack_json().find("kinds")->as_object();
  // Equal sizes, together with finding each document name among the loaded kinds below, mean that
  // the two sets of names are the same: nothing dropped and nothing added.
  ASSERT_EQ(m.kinds.size(), document_kinds.size());
  for (const auto& [name, kind] : document_kinds) {
    auto loaded = m.kinds.find(name);
    ASSERT_NE(loaded, m.kinds.end()) << name;
    const Json* unit = kind.find("unit");
    const Json* difference = kind.find("difference");
    ASSERT_TRUE(unit && unit->is_string() && difference && difference->is_bool()) << name;
    EXPECT_EQ(loaded->second.unit, unit->as_string()) << name;
    EXPECT_EQ(loaded->second.difference, difference->as_bool()) << name;
  }
  struct Case {
    const char* name;
    const char* unit;
    std::array<std::int64_t, 8> dim;
    bool difference;
  };
  // The rows give fixed exponents to hold the loader against. They show the order of the slots:
  // mass, length, time, current, temperature, amount, and angle in the last. For example
  // Pa*m^6/mol^2 is kg*m^-1*s^-2 times m^6 per mol^2, which gives {1, 5, -2, 0, 0, -2, 0, 0}. The
  // two temperature rows have the same unit and dimension and differ only in the difference flag.
  const Case cases[] = {
      {"amount", "mol", {0, 0, 0, 0, 0, 1, 0, 0}, false},
      {"temperature", "K", {0, 0, 0, 0, 1, 0, 0, 0}, false},
      {"temperature_difference", "K", {0, 0, 0, 0, 1, 0, 0, 0}, true},
      {"van_der_waals_a", "Pa*m^6/mol^2", {1, 5, -2, 0, 0, -2, 0, 0}, false},
      {"capacitance", "F", {-1, -2, 4, 2, 0, 0, 0, 0}, false},
      {"angular_acceleration", "rad/s^2", {0, 0, -2, 0, 0, 0, 0, 1}, false},
      {"efficiency", "1", {0, 0, 0, 0, 0, 0, 0, 0}, false},
      {"molar_entropy", "J/(mol*K)", {1, 2, -2, 0, -1, -1, 0, 0}, false},
  };
  for (const Case& c : cases) {
    auto it = m.kinds.find(c.name);
    ASSERT_NE(it, m.kinds.end()) << c.name;
    EXPECT_EQ(it->second.unit, c.unit);
    // Loaded exponents are rationals, so each whole number of the row is compared as n/1.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(it->second.dim[i], (Rational{c.dim[i], 1})) << c.name << i;
    EXPECT_EQ(it->second.difference, c.difference) << c.name;
  }
  // Every kind's unit reads as a unit of exactly its dimension, with no offset.
  std::size_t differences = 0;
  // Scale 1 and offset 0 mean that a number held under a kind is already in the base of its unit
  // and needs no conversion. A kind written in kJ would fail on its scale of 1000, and one in
  // degrees Celsius on its offset of 273.15.
  for (const auto& [name, kind] : m.kinds) {
    UnitParse u = parse_unit(kind.unit);
    ASSERT_TRUE(u.ok()) << name << ": " << u.error;
    EXPECT_EQ(u.value->exponents, kind.dim) << name;
    EXPECT_EQ(u.value->scale, 1.0) << name;
    EXPECT_EQ(u.value->offset, 0.0) << name;
    differences += kind.difference ? 1 : 0;
  }
  // With the temperature_difference row above, a count of one means that no other kind is a
  // difference. Adding a second one means changing this number.
  EXPECT_EQ(differences, 1u);
}

TEST(ChemistryPack, Labels) {
  const Model& m = pack_model();
  const Json::Object& document_labels = pack_json().find("labels")->as_object();
  ASSERT_EQ(m.labels.size(), document_labels.size());
  std::map<std::string, int> roles;
  std::set<std::string> kinds;
  for (const auto& [phrase, label] : m.labels) {
    // These limits count bytes, not characters, unlike the limit on procedure names in
    // format_faults.
    EXPECT_GE(phrase.size(), 3u);
    EXPECT_LE(phrase.size(), 36u);
    // A label names its kind by text only, so this is where a label pointing to a kind that does
    // not exist is caught.
    EXPECT_TRUE(m.kinds.contains(label.kind)) << phrase;
    roles[label.role]++;
    kinds.insert(label.kind);
  }
  // The comparisons with the document below follow any edit of the pack, since both sides come
  // from it. These literals do not, so a changed kind or role for one of these phrases still
  // fails.
  EXPECT_EQ(m.labels.at("a rod of length").role, "wire_length");
  EXPECT_EQ(m.labels.at("absolute pressure").kind, "pressure");
  EXPECT_EQ(m.labels.at("absolute pressure").role, "absolute");
  EXPECT_EQ(m.labels.at("amount of substance").role, "plain");
  // Every label in the document is an array of two strings (kind, role), so none was passed over,
  // and every one was loaded with its kind and role.
  std::map<std::string, int> document_roles;
  std::set<std::string> document_kinds;
  for (const auto& [phrase, value] : document_labels) {
    // The checks on shape are fatal because the lines after them index elements 0 and 1 and read
    // them as strings.
    ASSERT_TRUE(value.is_array()) << phrase;
    ASSERT_EQ(value.as_array().size(), 2u) << phrase;
    ASSERT_TRUE(value.as_array()[0].is_string() && value.as_array()[1].is_string()) << phrase;
    document_kinds.insert(value.as_array()[0].as_string());
    document_roles[value.as_array()[1].as_string()]++;
    auto loaded = m.labels.find(phrase);
    ASSERT_NE(loaded, m.labels.end()) << phrase;
    EXPECT_EQ(loaded->second.kind, value.as_array()[0].as_string()) << phrase;
    EXPECT_EQ(loaded->second.role, value.as_array()[1].as_string()) << phrase;
  }
  EXPECT_EQ(roles, document_roles);
  EXPECT_EQ(kinds, document_kinds);
}

TEST(ChemistryPack, Terms) {
  const Json& terms = pack_model().terms;
  ASSERT_TRUE(terms.is_object());
  // The question reader's word lists are the document's, whole.
  EXPECT_EQ(terms.dump(), pack_json().find("terms")->dump());
  std::set<std::string> lists;
  for (const auto& [name, list] : terms.as_object()) lists.insert(name);
  EXPECT_EQ(lists, (std::set<std::string>{"context", "implied", "kind_tags", "refine", "role_default_tags", "sign",
                                          "unsupported"}));
  // kind_tags is left out of this list because it is an object, not an array; its whole content is
  // compared further down.
  for (const char* list : {"context", "implied", "refine", "role_default_tags", "sign", "unsupported"}) {
    ASSERT_TRUE(terms.find(list)->is_array()) << list;
  }
  const Json& context = *terms.find("context");
  ASSERT_FALSE(context.as_array().empty());
  for (const Json& e : context.as_array()) {
    // Fatal, because the size of the phrase is read through the same pointer just below.
    ASSERT_TRUE(e.find("phrase") && e.find("phrase")->is_string());
    ASSERT_TRUE(e.find("tag") && e.find("tag")->is_string()) << e.dump();
    const std::size_t n = e.find("phrase")->as_string().size();
    EXPECT_TRUE(n >= 2 && n <= 32) << e.dump();
  }
  EXPECT_EQ(context.as_array()[0].dump(), R"({"phrase":"moon","tag":"non_earth"})");

  const Json& implied = *terms.find("implied");
  // Guards the fixed indexes used below, the highest of which is 19. The entries are pinned by
  // position, so inserting one ahead of them shifts the others and fails these lines even if no
  // entry was changed.
  ASSERT_GE(implied.as_array().size(), 20u);
  EXPECT_EQ(implied.as_array()[0].dump(),
            R"({"kind":"speed","phrase":"from rest","role":"initial","unit":"m/s","value":0})");
  // number_text() is compared as text, so no floating-point rounding enters: the value has to be
  // written with exactly these digits.
  EXPECT_EQ(implied.as_array()[6].find("value")->number_text(), "9.80665");
  EXPECT_EQ(implied.as_array()[5].find("value")->number_text(), "90");
  EXPECT_EQ(implied.as_array()[19].find("phrase")->as_string(), "comes to a hover");

  EXPECT_EQ(terms.find("kind_tags")->dump(),
            R"({"angle":"oblique_force","angular_acceleration":"rotating","angular_momentum":"rotating",)"
            R"("flow_rate":"flow","force":"force_stated","moment_of_inertia":"rotating"})");
  // Makes sure that element 1 exists before it is read.
  ASSERT_GE(terms.find("sign")->as_array().size(), 2u);
  EXPECT_EQ(terms.find("sign")->as_array()[1].as_string(), "decelerat");
  EXPECT_EQ(terms.find("unsupported")->dump(), "[]");
}

// The words an input type may have in this pack. A type whose word is not here, such as boolean,
// is reported by format_faults as unknown.
const std::set<std::string> kInputTypes = {"number", "text", "integer", "vector", "choice"};

// Counts the characters of UTF-8 text by skipping continuation bytes, whose top two bits are 10.
// For "é", stored as C3 A9, C3 & C0 is C0 and is counted, while A9 & C0 is 80 and is not, so the
// result is 1. The mask leaves only those two bits, so the result is the same whether char is
// signed or not.
std::size_t count_characters(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Every way the procedure records and documented questions of a pack depart from the format, as
// texts; empty for a sound pack. Holds for any number of records.
std::vector<std::string> format_faults(const Json& doc, const Model& m) {
  std::vector<std::string> faults;
  // Faults are collected as "where: what" instead of being asserted, so that
  // FormatCheckFindsFaults can run the same check on broken packs. That test compares whole texts,
  // so rewording a message here means changing its table too.
  auto fault = [&](const std::string& where, const std::string& what) { faults.push_back(where + ": " + what); };
  const Json* raw = doc.find("procedures");
  // The loop over the procedures reads the raw record at the same index as the loaded one, so
  // unequal counts have to end the check here; going on could read past the end of the raw list.
  if (!raw || !raw->is_array() || raw->as_array().size() != m.procedures.size()) {
    fault("procedures", "not all records loaded");
    return faults;
  }
  // Written as i + 1 < size() because size() - 1 would wrap to a huge number for an empty list.
  // The strict < reports equal keys as well as keys out of order, under the key of the later
  // record.
  for (std::size_t i = 0; i + 1 < m.procedures.size(); ++i) {
    if (!(m.procedures[i].key < m.procedures[i + 1].key)) fault(m.procedures[i + 1].key, "keys not sorted and unique");
  }
  for (std::size_t pi = 0; pi < m.procedures.size(); ++pi) {
    const Procedure& p = m.procedures[pi];
    const Json& record = raw->as_array()[pi];
    const std::string& k = p.key;
    if (k.empty()) fault("#" + std::to_string(pi), "no key");
    if (p.name.empty() || count_characters(p.name) > 59) fault(k, "name empty or longer than 59 characters");
    if (p.method.empty()) fault(k, "no method");
    if (!p.native) fault(k, "not native");
    // p.native shows only the value after loading; the raw record shows whether the field was
    // there and written as true or false.
    const Json* native = record.find("native");
    if (!native || !native->is_bool()) fault(k, "native not written as a boolean");
    for (const char* empty_list : {"conditions", "equations", "keywords"}) {
      const Json* v = record.find(empty_list);
      if (!v || v->dump() != "[]") fault(k, std::string(empty_list) + " not an empty list");
    }
    if (p.inputs.empty() || p.inputs.size() > 6) fault(k, "1 to 6 inputs");
    if (p.outputs.empty() || p.outputs.size() > 4) fault(k, "1 to 4 outputs");
    if (p.assumptions.empty() || p.assumptions.size() > 3) fault(k, "1 to 3 assumptions");
    if (p.questions.empty() || p.questions.size() > 4) fault(k, "1 to 4 questions");
    if (p.templates.empty() || p.templates.size() > 3) fault(k, "1 to 3 templates");
    // The size test has to come first: std::equal reads as many questions as there are templates,
    // and the || keeps it from running past the end of a shorter list. Templates ["Q1"] beside
    // questions ["Q1", "Q2"] pass, while ["Q2"] does not.
    if (p.templates.size() > p.questions.size() ||
        !std::equal(p.templates.begin(), p.templates.end(), p.questions.begin())) {
      fault(k, "templates are not the first questions");
    }
    // TotalsOfTheCompletePack cuts the area off at this separator; without it the whole topic
    // would be counted as an area.
    if (p.topic.find(" / ") == std::string::npos) fault(k, "topic is not area / subtopic");

    bool primary_found = false;
    for (const OutputSpec& o : p.outputs) {
      primary_found = primary_found || o.symbol == p.primary;
      if (o.expr) fault(k, o.symbol + ": an expression on a native output");
      // number and text are allowed for an output without being entries of the kinds table; any
      // other word has to be one.
      if (o.kind != "number" && o.kind != "text" && !m.kinds.contains(o.kind)) fault(k, o.symbol + ": unknown kind " + o.kind);
    }
    if (!primary_found) fault(k, "primary " + p.primary + " is not an output");

    std::set<std::string> symbols;
    // Carries the place of the last input found in the example, so that each search starts where
    // the previous one ended and the inputs must appear in declaration order. In solve('a_cap',
    // T='300 K', n=3) the T is found at 13 and n at 24. With the two swapped, T is found at 18,
    // the search for n from there finds nothing, and n is reported.
    std::size_t at = 0;
    const std::string head = "solve('" + k + "'";
    // rfind with position 0 tries only the start of the text, which makes it a prefix test. The
    // empty test stands before back(), which must not be called on an empty string.
    if (p.structured_example.rfind(head, 0) != 0 || p.structured_example.empty() || p.structured_example.back() != ')') {
      fault(k, "example is not a solver call");
    }
    for (const InputSpec& in : p.inputs) {
      const std::string where = k + "." + in.symbol;
      if (!symbols.insert(in.symbol).second) fault(where, "input symbol repeated");
      if (!in.required) fault(where, "optional");
      if (!kInputTypes.contains(in.type.word())) fault(where, "unknown type " + in.type.word());
      if (in.kind != "number" && in.kind != "integer" && !m.kinds.contains(in.kind)) fault(where, "unknown kind " + in.kind);
      const bool integer = in.type.tag() == qv::InputType::Integer;
      const bool lengths = in.type.tag() == qv::InputType::Text || in.type.tag() == qv::InputType::Vector;
      // has_value() != integer catches both directions: a limit missing on an integer input and a
      // limit present on another type. The length limits and the choices below use the same form.
      if (in.min.has_value() != integer || in.max.has_value() != integer) fault(where, "min/max only and always on integer inputs");
      if (in.min_length.has_value() != lengths || in.max_length.has_value() != lengths) {
        fault(where, "length limits only and always on text and vector inputs");
      }
      if (integer && in.kind != "integer") fault(where, "integer input of kind " + in.kind);
      const bool choice = in.type.tag() == qv::InputType::Choice;
      // Text, vector and choice inputs have to carry the kind "number", so the kind alone does not
      // tell them from plain numbers; the type does.
      if ((lengths || choice) && in.kind != "number") fault(where, in.type.word() + " input of kind " + in.kind);
      if (in.choices.empty() != !choice) fault(where, "choices only and always on choice inputs");
      // The leading ", " and the trailing "=" make the whole name match: a search for T does not
      // stop at ", dT=".
      at = p.structured_example.find(", " + in.symbol + "=", at);
      if (at == std::string::npos) {
        fault(where, "not in the example in declaration order");
        // Without this reset the next search would start at npos and fail too, so one misplaced
        // input would have all later ones reported.
        at = 0;
      }
    }
  }

  // The expected order of the forms: the procedures in key order, each with its questions in their
  // own order. The pointer lets a form be compared with its procedure, and stays valid because the
  // model is not changed here.
  std::vector<std::pair<std::string, const Procedure*>> questions;
  for (const Procedure& p : m.procedures) {
    for (const std::string& q : p.questions) questions.emplace_back(q, &p);
  }
  // Forms and questions are paired by index below, so unequal counts end the check; faults found
  // so far are still returned.
  if (m.forms.size() != questions.size()) {
    fault("forms", "not the procedures' questions");
    return faults;
  }
  for (std::size_t i = 0; i < m.forms.size(); ++i) {
    const Json& f = m.forms[i];
    const std::string where = "form " + std::to_string(i);
    const Json* q = f.find("q");
    const Json* outcome = f.find("outcome");
    if (!f.is_object() || !q || !q->is_string() || !outcome || !outcome->is_string()) {
      fault(where, "no q and outcome");
      continue;
    }
    if (q->as_string() != questions[i].first) fault(where, "not the question of its place");
    const std::string& word = outcome->as_string();
    if (word != "SOLVED") {
      if (word != "NEEDS_INPUT" && word != "INVALID_INPUT" && word != "UNRECOGNIZED_FORMAT") fault(where, "outcome " + word);
      // An unanswered question has q and outcome and nothing else, so a leftover key, inputs or
      // checks is a fault.
      if (f.as_object().size() != 2) fault(where, "an unanswered question with more than q and outcome");
      continue;
    }
    const Procedure& p = *questions[i].second;
    const Json* key = f.find("key");
    if (!key || !key->is_string() || key->as_string() != p.key) fault(where, "key is not its procedure's");
    const Json* inputs = f.find("inputs");
    std::set<std::string> given, declared;
    if (inputs && inputs->is_object()) {
      for (const auto& [name, v] : inputs->as_object()) given.insert(name);
    }
    for (const InputSpec& in : p.inputs) declared.insert(in.symbol);
    // Names are compared as sets, so their order is free, but a missing name and an extra one both
    // count. If inputs is there but is not an object, given stays empty and differs from any
    // declared input.
    if (!inputs || given != declared) fault(where, "inputs are not the procedure's");
    const Json* checks = f.find("checks");
    if (!checks || !checks->is_array() || checks->as_array().size() > 6) {
      fault(where, "checks not a list of 0 to 6");
      continue;
    }
    for (const Json& c : checks->as_array()) {
      const Json* cq = c.find("q");
      const Json* ci = c.find("inputs");
      if (!cq || !cq->is_string() || !ci || !ci->is_object()) fault(where, "a check without q and inputs");
    }
  }
  return faults;
}

// Comparing with an empty list, instead of asking whether the result is empty, makes a failure
// print the faults themselves.
TEST(ChemistryPack, RecordsFollowTheFormat) {
  EXPECT_EQ(format_faults(pack_json(), pack_model()), std::vector<std::string>{});
}

// A two-procedure pack in the chemistry format, and the faults the check finds in broken copies.
TEST(ChemistryPack, FormatCheckFindsFaults) {
  // The small pack has number, integer and text inputs, an unanswered form, and answered forms
  // with and without checks. The cases below edit it by exact text, so changing its spacing or
  // wording can leave a case without its match.
  const std::string sound = R"P({"kinds": {"temperature": {"dim": ["0","0","0","0","1","0","0","0"], "unit": "K"}},
    "relations": [],
    "procedures": [
      {"key": "a_cap", "name": "A", "method": "m", "primary": "y", "native": true, "conditions": [], "equations": [],
       "keywords": [], "assumptions": ["x"], "topic": "gases / laws", "templates": ["Q1"], "questions": ["Q1", "Q2"],
       "structured_example": "solve('a_cap', T='300 K', n=3)",
       "inputs": [{"symbol": "T", "kind": "temperature", "meaning": "t", "required": true, "type": "number", "choices": []},
                  {"symbol": "n", "kind": "integer", "meaning": "n", "required": true, "type": "integer", "choices": [], "min": 1, "max": 4}],
       "outputs": [{"symbol": "y", "kind": "number", "meaning": "why", "expr": null}]},
      {"key": "b_cap", "name": "B", "method": "m", "primary": "z", "native": true, "conditions": [], "equations": [],
       "keywords": [], "assumptions": ["x"], "topic": "gases / laws", "templates": ["Q3"], "questions": ["Q3"],
       "structured_example": "solve('b_cap', f='H2O')",
       "inputs": [{"symbol": "f", "kind": "number", "meaning": "formula", "required": true, "type": "text", "choices": [], "min_length": 1, "max_length": 40}],
       "outputs": [{"symbol": "z", "kind": "text", "meaning": "zed", "expr": null}]}],
    "forms": [{"q": "Q1", "outcome": "SOLVED", "key": "a_cap", "inputs": {"T": 300.0, "n": 3}, "checks": [{"q": "Q1'", "inputs": {"T": 310.0, "n": 3}}]},
              {"q": "Q2", "outcome": "NEEDS_INPUT"},
              {"q": "Q3", "outcome": "SOLVED", "key": "b_cap", "inputs": {"f": "H2O"}, "checks": []}]})P";
  // Returns a list, so it cannot use ASSERT, which needs a void function; the explicit return
  // keeps a failed load from reaching *load.model. The parsed document is a temporary that lives
  // until format_faults has returned, and the faults are strings of their own.
  auto faults_of = [](const std::string& text) {
    PackLoad load = load_pack(text);
    EXPECT_TRUE(load.ok()) << load.error;
    if (!load.ok()) return std::vector<std::string>{"does not load"};
    return format_faults(*json_parse(text).value, *load.model);
  };
  // The unbroken text must be free of faults first, or a case below could pass on a fault that was
  // there before its edit.
  EXPECT_EQ(faults_of(sound), std::vector<std::string>{});

  struct Case {
    std::string from;
    std::string to;
    std::string fault;
  };
  // Each row replaces the first occurrence of one text and names a fault that must follow. The
  // broken pack must still load: the 40.5 row, for instance, expects the fault about length
  // limits, so a fractional limit has to load as no limit instead of stopping the load.
  const Case cases[] = {
      {R"("key": "b_cap", "name")", R"("key": "a_cap", "name")", "a_cap: keys not sorted and unique"},
      {R"("primary": "z")", R"("primary": "w")", "b_cap: primary w is not an output"},
      {R"("kind": "text", "meaning": "zed")", R"("kind": "txt", "meaning": "zed")", "b_cap: z: unknown kind txt"},
      {R"("templates": ["Q1"])", R"("templates": ["Q2"])", "a_cap: templates are not the first questions"},
      {R"("min": 1, "max": 4)", R"("max": 4)", "a_cap.n: min/max only and always on integer inputs"},
      {R"("choices": [], "min_length": 1)", R"("choices": [], "min": 1, "min_length": 1)",
       "b_cap.f: min/max only and always on integer inputs"},
      {R"("max_length": 40)", R"("max_length": 40.5)", "b_cap.f: length limits only and always on text and vector inputs"},
      {R"({"q": "Q2", "outcome": "NEEDS_INPUT"},)", "", "forms: not the procedures' questions"},
      {R"({"q": "Q3", "outcome")", R"({"q": "Q4", "outcome")", "form 2: not the question of its place"},
      {R"("inputs": {"f": "H2O"})", R"("inputs": {"g": "H2O"})", "form 2: inputs are not the procedure's"},
      {R"("kind": "temperature", "meaning": "t")", R"("kind": "heat", "meaning": "t")", "a_cap.T: unknown kind heat"},
      {R"(T='300 K', n=3)", R"(n=3, T='300 K')", "a_cap.n: not in the example in declaration order"},
  };
  for (const Case& c : cases) {
    std::string text = sound;
    const std::size_t at = text.find(c.from);
    // Stops when the text to replace is not there; replace() at npos would throw.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    std::vector<std::string> faults = faults_of(text);
    // Looks for the fault among all those found, because one edit can cause several. Renaming
    // b_cap to a_cap also leaves an example that calls b_cap and a form whose key is still b_cap.
    EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end())
        << c.fault << "\n found: " << ::testing::PrintToString(faults);
  }
}

TEST(ChemistryPack, TotalsOfTheCompletePack) {
  const Model& m = pack_model();
  ASSERT_EQ(m.procedures.size(), kCapabilityCount);
  std::size_t inputs = 0, outputs = 0;
  std::map<std::string, int> types, areas;
  std::set<std::string> topics;
  for (const Procedure& p : m.procedures) {
    inputs += p.inputs.size();
    outputs += p.outputs.size();
    for (const InputSpec& in : p.inputs) types[in.type.word()]++;
    topics.insert(p.topic);
    // For "gases / laws" the separator is at 5, so the area counted is "gases".
    areas[p.topic.substr(0, p.topic.find(" / "))]++;
  }
  // The inputs are the topic tables' input symbols and the outputs the card's (each record is
  // compared with its entry and its card elsewhere; these totals see one lost on both sides).
  std::size_t table_inputs = 0;
  for (std::string_view id : chem::dispatch_ids()) table_inputs += chem::dispatch_input_symbols(id)->size();
  EXPECT_EQ(inputs, table_inputs);
  std::size_t card_outputs = 0;
  const Json card_doc = embedded_json("chemistry-card.json");
  for (const auto& [id, card] : card_doc.find("caps")->as_object()) {
    card_outputs += card.find("outputs")->as_array().size();
  }
  EXPECT_EQ(outputs, card_outputs);
  // The input types and the topics (area / subtopic) are the document's records', each loaded.
  std::map<std::string, int> document_types;
  std::set<std::string> document_topics;
  for (const Json& record : pack_json().find("procedures")->as_array()) {
    for (const Json& in : record.find("inputs")->as_array()) document_types[in.find("type")->as_string()]++;
    document_topics.insert(record.find("topic")->as_string());
  }
  EXPECT_EQ(types, document_types);
  EXPECT_EQ(topics, document_topics);
  // Each topic of the pack holds the capabilities of its topic table, as the catalogue lists them.
  std::map<std::string, int> catalogue_areas;
  const Json catalogue = embedded_json("model-catalogue.json");
  for (const Json& topic : catalogue.as_array().at(0).find("topics")->as_array()) {
    std::string name = topic.find("name")->as_string();
    // Topic names are lowered to match the areas of the pack. Only A to Z change, whatever the
    // locale, and other bytes stay as they are.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    catalogue_areas[name] = static_cast<int>(topic.find("caps")->as_array().size());
  }
  // Map equality compares names and counts together, so a capability filed under the wrong area
  // fails even if the total is right.
  EXPECT_EQ(areas, catalogue_areas);
}

// The documented questions in their final places: the procedures' questions in key order, with the
// unanswered ones at the positions of the layout file and every answered one checked by at most six
// variants.
TEST(ChemistryPack, DocumentedQuestionTotalsOfTheCompletePack) {
  const Model& m = pack_model();
  const QuestionLayout& layout = question_layout();
  ASSERT_EQ(m.procedures.size(), kCapabilityCount);
  // An empty list is taken as a layout file that could not be read, and stopping here keeps that
  // from showing up as many wrong totals.
  ASSERT_FALSE(layout.unanswered.empty()) << "the layout file does not read";
  std::size_t questions = 0;
  for (const Procedure& p : m.procedures) questions += p.questions.size();
  EXPECT_EQ(questions, layout.forms);
  ASSERT_EQ(m.forms.size(), layout.forms);

  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < m.forms.size(); ++i) {
    // Layout positions count from 1, hence i + 1 here and u.position - 1 below.
    if (m.forms[i].find("outcome")->as_string() != "SOLVED") positions.push_back(i + 1);
  }
  ASSERT_EQ(positions.size(), layout.unanswered.size());
  for (const UnansweredQuestion& u : layout.unanswered) {
    // Fatal because the position is used as an index on the next line, where 0 or a number beyond
    // the last form would fall outside the list.
    ASSERT_TRUE(u.position >= 1 && u.position <= m.forms.size()) << u.position;
    const Json& f = m.forms[u.position - 1];
    EXPECT_EQ(f.find("q")->as_string(), u.q) << u.position;
    EXPECT_EQ(f.find("outcome")->as_string(), u.outcome) << u.position;
    EXPECT_EQ(f.find("key"), nullptr) << u.position;
  }

  std::size_t answered = 0, checks = 0;
  std::map<std::string, int> unchecked;
  for (const Json& f : m.forms) {
    if (f.find("outcome")->as_string() != "SOLVED") continue;
    ++answered;
    const std::size_t n = f.find("checks")->as_array().size();
    EXPECT_LE(n, 6u) << f.find("q")->as_string();
    checks += n;
    // Counts, per procedure, its answered questions without a variant. A key is entered only when
    // it has one, so procedures whose answered questions all have checks are absent, and the
    // layout's list must leave them out as well.
    if (n == 0) unchecked[f.find("key")->as_string()]++;
  }
  EXPECT_EQ(answered, layout.forms - layout.unanswered.size());
  EXPECT_EQ(checks, layout.checks);
  EXPECT_EQ(unchecked, layout.empty_checks);
}

}  // namespace
}  // namespace qv
