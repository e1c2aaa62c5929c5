// The model card and the catalogue record as the desktop reads them, checked against the chemistry
// model: every card names real inputs and outputs of its procedure, its worked example is the
// pack's own and solves, and its explanation templates fill from that answer.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capability_count.hpp"
#include "embedded.hpp"
#include "engine/engine.hpp"
#include "explain/explain.hpp"
#include "model/model.hpp"
#include "num/float_text.hpp"

namespace {

using qv::Json;

using chem_tests::kCapabilityCount;

// Parses an embedded document on its first request and keeps the result for the rest of the run. A
// document that is absent or does not parse is kept as a default Json, so callers check its shape
// with is_array or is_object before they read it.
const Json& document(const char* name) {
  static std::map<std::string, Json> docs;
  auto it = docs.find(name);
  if (it != docs.end()) return it->second;
  Json doc;
  if (std::optional<std::string_view> text = qv::data::embedded_document(name)) {
    // Duplicate keys are rejected here because a card or template listed twice under one id would
    // otherwise be hard to notice in the tests below, which look entries up by key.
    qv::JsonParse parsed = qv::json_parse(*text, qv::DuplicateKeys::Reject);
    if (parsed.ok()) doc = std::move(*parsed.value);
  }
  // Nodes of a std::map do not move when others are inserted, so the reference returned for one
  // document stays valid after the other is loaded. The pointers handed out by cards() depend on
  // this.
  return docs.emplace(name, std::move(doc)).first->second;
}

const Json& card() { return document("chemistry-card.json"); }

// Gives the single record of the catalogue. If the document is not an array of exactly one
// element, the caller gets a default Json with static lifetime, so the returned reference never
// dangles.
const Json& catalogue_record() {
  static const Json none;
  const Json& doc = document("model-catalogue.json");
  return doc.is_array() && doc.as_array().size() == 1 ? doc.as_array()[0] : none;
}

// Lists the keys in the order the object yields them, since several tests compare the list with an
// ordered vector. A value that is no object gives an empty list, which then fails such a
// comparison.
std::vector<std::string> keys_of(const Json& object) {
  std::vector<std::string> keys;
  if (object.is_object()) {
    for (const auto& [k, v] : object.as_object()) keys.push_back(k);
  }
  return keys;
}

// Finds a capability by its exact key and returns a pointer into the shared model, or null when
// the pack has none. Catalogue tests treat null as a failure, while the card tests skip that card.
const qv::Procedure* procedure(std::string_view id) {
  for (const qv::Procedure& p : chem::chemistry_model().procedures) {
    if (p.key == id) return &p;
  }
  return nullptr;
}

// (id, title, topic) of every catalogue row, in catalogue order.
struct Row {
  std::string id, title, topic;
};
// Flattens topics and their rows into one list, keeping the order of both. Only the first two
// cells of a row are kept. A record without a topics array gives no rows, but each topic present
// must have its "caps" and "name", as they are dereferenced directly.
std::vector<Row> catalogue_rows() {
  std::vector<Row> rows;
  const Json* topics = catalogue_record().find("topics");
  if (!topics || !topics->is_array()) return rows;
  for (const Json& t : topics->as_array()) {
    for (const Json& r : t.find("caps")->as_array()) {
      rows.push_back({r.as_array()[0].as_string(), r.as_array()[1].as_string(), t.find("name")->as_string()});
    }
  }
  return rows;
}

// The cards present, as (id, card), in document order.
std::vector<std::pair<std::string, const Json*>> cards() {
  std::vector<std::pair<std::string, const Json*>> out;
  const Json* caps = card().find("caps");
  if (caps && caps->is_object()) {
    // The binding is a reference, so &c is the address of the card inside the cached document and
    // not of a copy. The pointer therefore outlives this function.
    for (const auto& [id, c] : caps->as_object()) out.emplace_back(id, &c);
  }
  return out;
}

// A missing field, a field of another type and an empty string all come back as an empty string,
// so checks that need a real value compare with a literal or test for non-emptiness.
std::string text_field(const Json& c, std::string_view key) {
  const Json* v = c.find(key);
  return v && v->is_string() ? v->as_string() : std::string();
}

TEST(ChemistryCatalogue, RecordIsTheChemistryModel) {
  const Json& doc = document("model-catalogue.json");
  ASSERT_TRUE(doc.is_array());
  ASSERT_EQ(doc.as_array().size(), 1u);
  const Json& r = catalogue_record();
  // Compared as an ordered list, so an added, missing or moved field fails, not just a renamed
  // one.
  EXPECT_EQ(keys_of(r), (std::vector<std::string>{"id", "display", "field", "summary", "version", "topics"}));
  EXPECT_EQ(text_field(r, "id"), "chemistry");
  EXPECT_EQ(text_field(r, "display"), "Chemistry");
  EXPECT_EQ(text_field(r, "field"), "Physical Sciences");
  EXPECT_EQ(text_field(r, "version"), "1.0.3");
  EXPECT_EQ(text_field(r, "summary"),
            "stoichiometry, gas laws, solutions, chemical equilibrium, acids and bases, kinetics, thermochemistry, "
            "electrochemistry, molecular properties and spectroscopy");
  // Topic names in alphabetical order with their row counts. The counts add up to 103, and
  // RowsAreThePackProcedures holds the same rows to kCapabilityCount, so a new capability changes
  // both its topic's number here and that constant.
  const std::vector<std::pair<std::string, std::size_t>> expected_topics = {
      {"Acids and bases", 14}, {"Electrochemistry", 5}, {"Equilibrium", 10},  {"Gases", 22},         {"Kinetics", 10},
      {"Molecular properties", 1}, {"Solutions", 12},   {"Spectroscopy", 6}, {"Stoichiometry", 15}, {"Thermochemistry", 8}};
  std::vector<std::pair<std::string, std::size_t>> topics;
  for (const Json& t : r.find("topics")->as_array()) {
    EXPECT_EQ(keys_of(t), (std::vector<std::string>{"name", "caps"}));
    topics.emplace_back(t.find("name")->as_string(), t.find("caps")->as_array().size());
    for (const Json& row : t.find("caps")->as_array()) {
      // This has to be a fatal check, since the cells are indexed just below and a shorter row
      // would be read past its end.
      ASSERT_TRUE(row.is_array() && row.as_array().size() == 3) << row.dump();
      for (const Json& cell : row.as_array()) EXPECT_TRUE(cell.is_string()) << row.dump();
      EXPECT_EQ(row.as_array()[2].as_string(), "procedure") << row.dump();
    }
  }
  EXPECT_EQ(topics, expected_topics);
}

// The catalogue's topics are the topic tables' declared names, each over the ids of its table, and
// the pack's topic of every capability starts with its table's name in lower case: a topic is named
// by its constant, never by a comment.
TEST(ChemistryCatalogue, TopicsAreTheTopicTables) {
  // Both sides map a topic name to a set of ids, so this comparison is about membership only. The
  // order of ids within a topic plays no part, and repeated ids are caught by
  // RowsAreThePackProcedures.
  std::map<std::string, std::set<std::string>> tables, listed;
  for (const chem::DispatchTopic& topic : chem::dispatch_topics()) {
    std::string area(topic.name);
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF, which a signed char can hold.
    std::transform(area.begin(), area.end(), area.begin(), [](unsigned char c) { return std::tolower(c); });
    for (std::string_view id : topic.ids) {
      tables[std::string(topic.name)].insert(std::string(id));
      const qv::Procedure* p = procedure(id);
      ASSERT_NE(p, nullptr) << id;
      // The part before " / " must equal the lower-case table name in full: "gases / x" gives
      // "gases". With no separator, find returns npos and substr keeps the whole topic, so a bare
      // "gases" passes too.
      EXPECT_EQ(p->topic.substr(0, p->topic.find(" / ")), area) << id;
    }
  }
  for (const Row& row : catalogue_rows()) listed[row.topic].insert(row.id);
  EXPECT_EQ(listed, tables);
}

TEST(ChemistryCatalogue, RowsAreThePackProcedures) {
  const std::vector<Row> rows = catalogue_rows();
  ASSERT_EQ(rows.size(), kCapabilityCount);
  std::set<std::string> ids;
  for (const Row& row : rows) {
    // The insert reports false for an id already seen. Unique ids, each found in the pack,
    // together with the reverse check at the end make the catalogue and the pack match one to one.
    EXPECT_TRUE(ids.insert(row.id).second) << row.id << " listed twice";
    EXPECT_FALSE(row.title.empty()) << row.id;
    const qv::Procedure* p = procedure(row.id);
    ASSERT_NE(p, nullptr) << row.id << " is no capability of the pack";
    EXPECT_EQ(row.title, p->name) << row.id;
  }
  // The catalogue and the pack hold the same capabilities: one the pack gains without a card is
  // missing from the catalogue, which is written from the cards.
  for (const qv::Procedure& p : chem::chemistry_model().procedures) {
    EXPECT_TRUE(ids.contains(p.key)) << p.key << " has no card, so the catalogue leaves it out";
  }
}

TEST(ChemistryCard, TopLevelFollowsTheCatalogue) {
  const Json& c = card();
  ASSERT_TRUE(c.is_object());
  EXPECT_EQ(keys_of(c), (std::vector<std::string>{"id", "dist", "display", "field", "summary", "version", "topics",
                                                  "caps", "explain"}));
  EXPECT_EQ(text_field(c, "id"), "chemistry");
  // The distribution is compared with the model and then with a literal, so renaming it in both
  // the model and the card still fails until the literal is changed as well.
  EXPECT_EQ(text_field(c, "dist"), chem::chemistry_model().distribution);
  EXPECT_EQ(text_field(c, "dist"), "chemistry-norvel");
  const Json& record = catalogue_record();
  for (const char* key : {"display", "field", "summary", "version"}) {
    EXPECT_EQ(text_field(c, key), text_field(record, key)) << key;
  }
  // The card's topics are the catalogue's, by name and capability id, in the same order.
  const std::vector<Row> rows = catalogue_rows();
  // Pairs of topic and id in sequence, so the comparison fails when a capability sits under
  // another topic or when topics or ids are in a different order.
  std::vector<std::pair<std::string, std::string>> card_rows, catalogue_pairs;
  for (const Json& t : c.find("topics")->as_array()) {
    EXPECT_EQ(keys_of(t), (std::vector<std::string>{"name", "caps"}));
    for (const Json& id : t.find("caps")->as_array()) card_rows.emplace_back(t.find("name")->as_string(), id.as_string());
  }
  for (const Row& row : rows) catalogue_pairs.emplace_back(row.topic, row.id);
  EXPECT_EQ(card_rows, catalogue_pairs);

  // Cards follow catalogue order; templates are in alphabetical order of id.
  std::vector<std::string> order, expected;
  for (const auto& [id, cap] : cards()) order.push_back(id);
  for (const Row& row : rows) {
    // Only rows that have a card are expected, so a missing card is left to
    // EveryCapabilityHasACard and does not show up here as an ordering error. A card whose id is
    // in no row still fails, because it is in order but not in expected.
    if (std::find(order.begin(), order.end(), row.id) != order.end()) expected.push_back(row.id);
  }
  EXPECT_EQ(order, expected);
  const std::vector<std::string> explained = keys_of(*c.find("explain"));
  EXPECT_TRUE(std::is_sorted(explained.begin(), explained.end()));
  for (const std::string& id : explained) EXPECT_TRUE(c.find("caps")->find(id)) << id << " has templates but no card";
}

// Counts the cards and names the missing ones; every capability has its card.
TEST(ChemistryCard, EveryCapabilityHasACard) {
  const Json& c = card();
  ASSERT_TRUE(c.is_object());
  std::vector<std::string> missing_cards, missing_templates;
  for (const Row& row : catalogue_rows()) {
    if (!c.find("caps")->find(row.id)) missing_cards.push_back(row.id);
    // These two capabilities are the ones that go without explanation templates. The literal 2 in
    // the printed counts below stands for them, so both places change together.
    const bool has_none = row.id == "ideal_gas_moles" || row.id == "vibrational_wavenumber";
    // Fails when one of the two exempt capabilities does have templates, which keeps the exemption
    // from outliving its need.
    EXPECT_EQ(c.find("explain")->find(row.id) != nullptr && has_none, false) << row.id << " takes no templates";
    if (!has_none && !c.find("explain")->find(row.id)) missing_templates.push_back(row.id);
  }
  std::string list;
  for (const std::string& id : missing_cards) list += " " + id;
  // RecordProperty adds the count to the test's entry in GoogleTest's XML report, besides the line
  // printed to the console.
  RecordProperty("cards", static_cast<int>(kCapabilityCount - missing_cards.size()));
  std::cout << "[ cards    ] " << kCapabilityCount - missing_cards.size() << " of " << kCapabilityCount
            << " cards, " << kCapabilityCount - 2 - missing_templates.size() << " of " << kCapabilityCount - 2
            << " explanation templates" << (list.empty() ? "" : "; no card yet:" + list) << "\n";
  EXPECT_TRUE(missing_cards.empty()) << "no card for" << list;
  EXPECT_TRUE(missing_templates.empty()) << missing_templates.size() << " capabilities without templates";
}

TEST(ChemistryCard, CardsHaveTheirFields) {
  std::map<std::string, std::string> titles;
  for (const Row& row : catalogue_rows()) titles[row.id] = row.title;
  for (const auto& [id, c] : cards()) {
    SCOPED_TRACE(id);
    // Indexing the map gives an empty title for a card that has no catalogue row, so a named card
    // of that sort fails here.
    EXPECT_EQ(text_field(*c, "name"), titles[id]) << "the card's title is the catalogue's";
    // The permitted fields in their required order. Most are optional as far as this list goes;
    // the checks further down decide which must be present.
    const std::vector<std::string> declared = {"name",    "kind",   "purpose",  "eq",   "conditions", "cond_math",
                                               "outputs", "question", "target", "math", "example"};
    // Holds the position in declared of the last key seen, and positions may not go down. Keys
    // name, eq, kind have positions 0, 3, 1, so kind is reported as out of order because 1 is less
    // than 3.
    std::size_t last = 0;
    for (const std::string& key : keys_of(*c)) {
      auto at = std::find(declared.begin(), declared.end(), key);
      ASSERT_NE(at, declared.end()) << key;
      EXPECT_GE(static_cast<std::size_t>(at - declared.begin()), last) << key << " out of order";
      last = static_cast<std::size_t>(at - declared.begin());
    }
    EXPECT_EQ(text_field(*c, "kind"), "procedure");
    EXPECT_FALSE(text_field(*c, "purpose").empty());
    EXPECT_FALSE(text_field(*c, "question").empty());
    // The list above knows "target" and its place, but no chemistry card may carry it.
    EXPECT_FALSE(c->find("target"));
    const Json::Array& eq = c->find("eq")->as_array();
    EXPECT_FALSE(eq.empty());
    for (const Json& span : eq) {
      ASSERT_TRUE(span.is_array() && span.as_array().size() == 2) << span.dump();
      EXPECT_TRUE(span.as_array()[0].is_string()) << span.dump();
      // Each span is a pair of text and style, and the style must be an integer from 0 to 2. A
      // value that does not read as an integer leaves the optional empty and fails as well.
      std::optional<std::int64_t> style = span.as_array()[1].as_int64();
      EXPECT_TRUE(style && *style >= 0 && *style <= 2) << span.dump();
    }
    const Json::Array& conditions = c->find("conditions")->as_array();
    EXPECT_GE(conditions.size(), 1u);
    EXPECT_LE(conditions.size(), 3u);
    for (const Json& t : conditions) EXPECT_TRUE(t.is_string() && !t.as_string().empty()) << t.dump();
    if (const Json* cond_math = c->find("cond_math")) {
      // When present, cond_math runs parallel to conditions, one entry for each, so adding or
      // removing a condition means doing the same in both.
      EXPECT_EQ(cond_math->as_array().size(), conditions.size());
    }
    const Json* math = c->find("math");
    ASSERT_TRUE(math && math->is_array() && !math->as_array().empty());
    // The dump of a JSON string includes its quotes, hence the escaped ones. The first element of
    // math must be exactly this string.
    EXPECT_EQ(math->as_array()[0].dump(), "\"g\"");
    const Json::Array& outputs = c->find("outputs")->as_array();
    EXPECT_GE(outputs.size(), 1u);
    EXPECT_LE(outputs.size(), 4u);
    for (const Json& o : outputs) {
      EXPECT_EQ(keys_of(o), (std::vector<std::string>{"symbol", "meaning", "unit"}));
      EXPECT_FALSE(text_field(o, "meaning").empty()) << o.dump();
    }
    const Json::Object& example = c->find("example")->as_object();
    EXPECT_GE(example.size(), 1u);
    EXPECT_LE(example.size(), 6u);
    for (const auto& [key, entry] : example) {
      ASSERT_TRUE(entry.is_array() && entry.as_array().size() == 2) << key;
      EXPECT_TRUE(entry.as_array()[0].is_string() && entry.as_array()[1].is_string()) << key;
      EXPECT_EQ(entry.as_array()[1].as_string(), "") << key << ": examples are in the SI unit of their kind";
    }
  }
}

// The unit a form row sends with its value: the kind's unit unless it is empty or "1".
std::string row_unit(const qv::InputSpec& input) {
  const std::string unit = qv::kind_unit_text(chem::chemistry_model(), input.kind);
  // Without this, a quantity of unit "1" would be sent to the solver as "0.5 1" instead of "0.5",
  // because the request joins value and unit with a space.
  return unit == "1" ? std::string() : unit;
}

// Matches the symbol exactly, case included, and returns a pointer into the procedure, or null if
// it has no such input. The placeholder check and the example check both read null as an unknown
// name.
const qv::InputSpec* input_of(const qv::Procedure& p, std::string_view symbol) {
  for (const qv::InputSpec& i : p.inputs) {
    if (i.symbol == symbol) return &i;
  }
  return nullptr;
}

const qv::OutputSpec* output_of(const qv::Procedure& p, std::string_view symbol) {
  for (const qv::OutputSpec& o : p.outputs) {
    if (o.symbol == symbol) return &o;
  }
  return nullptr;
}

// Every placeholder of a template with the fault of its name, if any.
std::vector<std::string> placeholder_faults(const qv::Procedure& p, std::string_view text) {
  std::vector<std::string> faults;
  // The search resumes one character after each opening brace, whether or not it began a
  // placeholder, so one bad brace does not hide the faults after it.
  for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    std::optional<qv::Placeholder> ph = qv::read_placeholder(text.substr(at + 1));
    if (!ph) {
      faults.push_back("a brace that opens no placeholder at " + std::to_string(at));
      continue;
    }
    const bool in = input_of(p, ph->name) != nullptr, out = output_of(p, ph->name) != nullptr;
    // An "in" placeholder must name an input and "val" may name either side. Every other prefix,
    // such as "out" or "unit", must name an output, so {unit:Ka} is a fault where Ka is only an
    // input.
    const bool ok = ph->prefix == "in" ? in : ph->prefix == "val" ? in || out : out;
    if (!ok) faults.push_back("{" + std::string(ph->prefix) + ":" + std::string(ph->name) + "}");
  }
  return faults;
}

// Tests the checker itself on a small procedure with one input, Ka, and one output, pH, so that an
// empty fault list in SymbolsNameTheProcedure means something.
TEST(ChemistryCard, PlaceholderCheckNamesStrangers) {
  qv::Procedure p;
  p.inputs.push_back(qv::InputSpec{});
  p.inputs.back().symbol = "Ka";
  p.outputs.push_back(qv::OutputSpec{"pH", "number", "pH", std::nullopt});
  // Each text is paired with its faults in the order they occur. The stray brace is reported at 8
  // because the eight characters of "a stray " come before it.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"The pH is {out:pH} for Ka = {in:Ka}, or {val:Ka} and {val:pH}.", {}},
      {"{out:Ka} and {in:pH}", {"{out:Ka}", "{in:pH}"}},
      {"{val:pKa} in {unit:Ka}", {"{val:pKa}", "{unit:Ka}"}},
      {"a stray { brace", {"a brace that opens no placeholder at 8"}},
  };
  for (const auto& [text, faults] : cases) EXPECT_EQ(placeholder_faults(p, text), faults) << text;
}

TEST(ChemistryCard, SymbolsNameTheProcedure) {
  std::size_t checked = 0;
  for (const auto& [id, c] : cards()) {
    SCOPED_TRACE(id);
    const qv::Procedure* p = procedure(id);
    if (!p) continue;  // its procedure has not joined the pack yet
    ++checked;
    EXPECT_EQ(text_field(*c, "name"), p->name);
    // at(0) throws when a procedure documents no question, which GoogleTest reports as a failure
    // of this test instead of reading past the end.
    EXPECT_EQ(text_field(*c, "question"), p->questions.at(0)) << "the card's question is the first documented one";
    for (const Json& o : c->find("outputs")->as_array()) {
      const qv::OutputSpec* spec = output_of(*p, text_field(o, "symbol"));
      ASSERT_TRUE(spec) << "no output " << text_field(o, "symbol");
      // The unit is compared with the kind's text as the model gives it, not through row_unit, so
      // an output whose kind has unit "1" shows "1" on the card.
      EXPECT_EQ(text_field(o, "unit"), qv::kind_unit_text(chem::chemistry_model(), spec->kind)) << spec->symbol;
    }
    for (const auto& [key, entry] : c->find("example")->as_object()) EXPECT_TRUE(input_of(*p, key)) << "no input " << key;
    // The loop above makes sure the example names only real inputs; this one makes sure no
    // required input is left out. Optional inputs may be missing from the example.
    for (const qv::InputSpec& i : p->inputs) {
      if (i.required) {
        EXPECT_TRUE(c->find("example")->find(i.symbol)) << "the example lacks " << i.symbol;
      }
    }
    if (const Json* ex = card().find("explain")->find(id)) {
      for (const char* which : {"short", "standard"}) {
        const Json* t = ex->find(which);
        // A template may be absent or null, and then there is nothing to check. "short" and
        // "standard" are independent of each other.
        if (!t || t->is_null()) continue;
        EXPECT_EQ(placeholder_faults(*p, t->as_string()), std::vector<std::string>{}) << which;
      }
    }
  }
  std::cout << "[ cards    ] " << checked << " cards checked against their procedure\n";
}

// The worked example is the pack's documented question with its inputs: each value text reads as
// the SI number the pack gives (a list as its numbers, a text as itself).
TEST(ChemistryCard, WorkedExamplesAreThePacks) {
  for (const auto& [id, c] : cards()) {
    SCOPED_TRACE(id);
    const qv::Procedure* p = procedure(id);
    if (!p) continue;
    // A procedure may have several documented forms, so the right one is found by both its key and
    // the card's exact question text.
    const Json* form = nullptr;
    for (const Json& f : chem::chemistry_model().forms) {
      const Json* key = f.find("key");
      const Json* q = f.find("q");
      if (key && key->is_string() && key->as_string() == id && q && q->is_string() &&
          q->as_string() == text_field(*c, "question")) {
        form = &f;
        break;
      }
    }
    ASSERT_TRUE(form) << "the pack documents no form for the card's question";
    const Json& inputs = *form->find("inputs");
    for (const auto& [key, entry] : c->find("example")->as_object()) {
      const std::string& text = entry.as_array()[0].as_string();
      const Json* want = inputs.find(key);
      ASSERT_TRUE(want) << key;
      if (want->is_number()) {
        // The shortest text of the value without float noise: 222915 for 2.20 atm in Pa, whose
        // float is 222915.00000000003; a text that is not the value itself must be shorter.
        std::optional<double> got = qv::read_decimal_float(text);
        ASSERT_TRUE(got) << key << "=" << text;
        const double value = *want->as_double();
        // For 222915 against 222915.00000000003 the difference is about 3e-11, within the allowed
        // 2.2e-10, and the text has 6 characters against 18. A text just as long as the full float
        // gains nothing by being inexact, so it fails.
        if (*got != value) {
          EXPECT_LE(std::fabs(*got - value), std::fabs(value) * 1e-15) << key << "=" << text;
          EXPECT_LT(text.size(), qv::float_repr(value).size()) << key << "=" << text;
        }
      } else if (want->is_string()) {
        EXPECT_EQ(text, want->as_string()) << key;
      } else if (want->is_array()) {
        // A list as its numbers, the way the vector input reads them.
        std::vector<double> got, want_values;
        // An element that is no number becomes NaN. NaN never equals itself, so the vectors differ
        // even if both sides fail to read at the same position.
        for (const Json& x : want->as_array()) want_values.push_back(x.as_double().value_or(std::nan("")));
        std::size_t start = 0;
        while (true) {
          // Splits at commas and trims leading spaces: "1.5, 2.0" gives the pieces "1.5" and
          // "2.0". The last piece is read before the loop ends, so a text without commas is a list
          // of one.
          const std::size_t comma = text.find(',', start);
          std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
          piece.erase(0, piece.find_first_not_of(' '));
          got.push_back(qv::read_decimal_float(piece).value_or(std::nan("")));
          if (comma == std::string::npos) break;
          start = comma + 1;
        }
        EXPECT_EQ(got, want_values) << key << "=" << text << " (pack: " << want->dump() << ")";
      }
    }
  }
}

// The explanation inputs of a form row: integers and floats as numbers, anything else as text.
Json typed_value(const std::string& text) {
  // Index of the first character after an optional sign. The empty text is tested first so that
  // text[0] is not read from it.
  const std::size_t body = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
  const std::string rest = text.substr(body);
  if (!rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos) {
    // JSON numbers take no leading plus, so "+12" is passed as "12" while "-12" keeps its sign. If
    // no literal comes back, the text goes on to the float branch.
    if (std::optional<Json> n = Json::number_literal(text.substr(text[0] == '+' ? 1 : 0))) return *n;
  }
  // The allowed characters also occur in texts such as "e" or "--5", so what follows the sign must
  // begin with a digit or a point. A list such as "1.5, 2.0" contains a comma and stays text.
  if (!rest.empty() && rest.find_first_not_of("0123456789.+-eE") == std::string::npos &&
      (std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '.')) {
    std::optional<double> x = qv::read_decimal_float(text);
    // JSON has no infinity or NaN, so a value that is not finite is kept as text.
    if (x && std::isfinite(*x)) return Json::number(*x);
  }
  return Json::string(text);
}

// Solves the card's worked example as the form sends it and fills its templates from the answer; with
// CARD_SHOW set in the environment the filled texts are printed for proofreading.
TEST(ChemistryCard, WorkedExamplesSolveAndExplain) {
  std::size_t filled = 0;
  for (const auto& [id, c] : cards()) {
    SCOPED_TRACE(id);
    const qv::Procedure* p = procedure(id);
    if (!p) continue;
    // Each example entry is prepared twice: as one text with its unit, such as "222915 Pa", for
    // the solver, and as a typed value with a separate unit for the templates.
    qv::RequestInputs request;
    Json explain_inputs = Json::object();
    for (const qv::InputSpec& i : p->inputs) {
      const Json* entry = c->find("example")->find(i.symbol);
      if (!entry) continue;
      const std::string value = entry->as_array()[0].as_string();
      const std::string unit = row_unit(i);
      request.emplace_back(i.symbol, qv::RawInput::text(unit.empty() ? value : value + " " + unit));
      Json row = Json::object();
      row.set("value", typed_value(value));
      row.set("unit", Json::string(unit));
      explain_inputs.set(i.symbol, std::move(row));
    }
    qv::SolveResult r;
    qv::solve(r, chem::chemistry_model(), id, request, std::nullopt);
    // A fatal failure ends the whole test, so the cards after the first unsolved one are not
    // tried. The trace above names the card concerned.
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << r.message;

    // Looked up only after solving, so a card without templates still has to have an example that
    // solves.
    const Json* ex = card().find("explain")->find(id);
    if (!ex) continue;
    Json outputs = Json::object();
    // Outputs get the same value and unit shape as the inputs and are keyed by name, which is how
    // the placeholders refer to them.
    for (const qv::OutputValue& v : r.values) {
      Json row = Json::object();
      row.set("value", v.value);
      row.set("unit", Json::string(v.unit));
      outputs.set(v.name, std::move(row));
    }
    Json context = Json::object();
    context.set("inputs", explain_inputs);
    context.set("outputs", outputs);
    for (const char* which : {"short", "standard"}) {
      const Json* t = ex->find(which);
      if (!t || t->is_null()) continue;
      std::optional<std::string> text = qv::fill_explanation_template(t->as_string(), context);
      EXPECT_TRUE(text) << which << " does not fill: " << t->as_string();
      // Counts templates, not cards, so a card with both "short" and "standard" adds two to the
      // printed total.
      if (text) ++filled;
      if (text && std::getenv("CARD_SHOW")) std::cout << id << ": " << *text << "\n";
    }
  }
  std::cout << "[ cards    ] " << filled << " explanation templates filled from their worked example\n";
}

}  // namespace
