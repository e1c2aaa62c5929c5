/*
 * Checks how a raw value, read from JSON or built directly, becomes a typed input or a refusal.
 * The largest test replays a table with one JSON object a line: the operation named there picks
 * the function to call, the helpers turn its result back into JSON, and the dump is compared with
 * what the line holds besides its operation and arguments. The helpers must therefore use the
 * table's own keys and number texts. The other tests fix single points by hand: the limits of
 * 64-bit integers and doubles, values JSON cannot carry, malformed bytes and the wording of
 * messages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "coerce/coerce.hpp"
#include "panic/panic.hpp"
#include "num/float_text.hpp"

namespace {

using qv::Json;
using qv::RawInput;

// Throws on bad JSON because it is called inside larger expressions, where no assertion could stop
// the test; GoogleTest reports the exception as a failure of the running test.
Json parse(std::string_view text) {
  auto r = qv::json_parse(text);
  if (!r.ok()) throw std::runtime_error("bad JSON in test: " + std::string(text));
  return *r.value;
}

// Lets a test write its input as JSON text, where the quotes matter: 3 gives an Int and "3" a
// Text.
RawInput input_of(std::string_view json_text) { return qv::json_to_input(parse(json_text)); }

// Writes the message of a failure, or a mark that there is none. The below_range flag is not
// written, so the table comparison does not see it; EntriesBelowTheRangeAreMarked checks it
// instead.
Json failure_json(const qv::CoerceFailure& f) {
  Json out = Json::object();
  if (f.message) {
    out.set("message", Json::string(*f.message));
  } else {
    // A key of its own keeps a failure without a message apart from one whose message is empty.
    out.set("bare", Json::boolean(true));
  }
  return out;
}

// Numbers are written as their repr texts and not as JSON numbers, so that the comparison is
// exact: -0.0 differs from 0.0, and nan and inf, which JSON has no literal for, can be shown.
Json reprs(const std::vector<double>& xs) {
  Json out = Json::array();
  for (double x : xs) out.push_back(Json::string(qv::float_repr(x)));
  return out;
}

// The result in the shape the generated table writes it.
Json describe(const qv::CoerceResultOf<qv::InputValue>& r) {
  if (!r.ok()) return failure_json(r.failure());
  Json out = Json::object();
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // The lambda is compiled once for each type the variant can hold, so the branches must be
        // chosen at compile time: v.rows would not compile for a type that has no rows.
        if constexpr (std::is_same_v<T, qv::InputInteger>) {
          // Written as text so that a 64-bit integer keeps all its digits.
          out.set("integer", Json::string(std::to_string(v.value)));
        } else if constexpr (std::is_same_v<T, qv::InputText>) {
          out.set("text", Json::string(v.value));
        } else if constexpr (std::is_same_v<T, qv::InputBool>) {
          out.set("bool", Json::boolean(v.value));
        } else if constexpr (std::is_same_v<T, qv::InputNumbers>) {
          out.set("numbers", reprs(v.values));
        } else if constexpr (std::is_same_v<T, qv::InputRows>) {
          Json rows = Json::array();
          for (const auto& row : v.rows) rows.push_back(reprs(row));
          out.set("rows", rows);
        } else if constexpr (std::is_same_v<T, qv::InputEdges>) {
          Json edges = Json::array();
          for (const auto& e : v.edges) {
            // An edge without a weight writes null in third place, which keeps it apart from an
            // edge of weight 0.0.
            edges.push_back(Json::array({Json::string(e.from), Json::string(e.to),
                                         e.weight ? Json::string(qv::float_repr(*e.weight)) : Json::null()}));
          }
          out.set("edges", edges);
        } else {
          // coerce_input refuses the type "number", as the DeclaredType test shows, so a plain
          // number is not a result to expect here. Under this key it would stand out in the
          // comparison.
          out.set("unexpected", Json::string("number"));
        }
      },
      r.value());
  return out;
}

// A spec with no choices and no limits set, for tests in which only the type matters.
qv::InputSpec spec_named(std::string symbol, std::string type) {
  qv::InputSpec spec;
  spec.symbol = std::move(symbol);
  spec.type = std::move(type);
  return spec;
}

// Builds the spec of a table line. The symbol and the type must be present, as their pointers are
// followed without a test; the other keys are optional and leave the spec's defaults when absent.
qv::InputSpec spec_of(const Json& j) {
  qv::InputSpec spec;
  spec.symbol = j.find("symbol")->as_string();
  spec.type = j.find("type")->as_string();
  if (const Json* c = j.find("choices")) {
    for (const Json& choice : c->as_array()) spec.choices.push_back(choice.as_string());
  }
  // Both limits are written as an array of a number and a text, so one body serves for both. The
  // pair is copied in each round, but its second half is a pointer, so the assignment reaches the
  // spec itself.
  for (auto [key, slot] : {std::pair{"min", &spec.min}, std::pair{"max", &spec.max}}) {
    if (const Json* limit = j.find(key)) {
      *slot = qv::InputLimit{*limit->as_array()[0].as_double(), limit->as_array()[1].as_string()};
    }
  }
  // The length must not be negative in the table: the cast would turn -1 into the largest 64-bit
  // number.
  if (const Json* n = j.find("min_length")) spec.min_length = static_cast<std::uint64_t>(*n->as_int64());
  if (const Json* n = j.find("max_length")) spec.max_length = static_cast<std::uint64_t>(*n->as_int64());
  return spec;
}

// The expected outcome: the line without its operation and arguments.
Json expected_of(const Json& line, std::initializer_list<std::string_view> argument_keys) {
  // Whatever is neither the operation nor a named argument counts as expected outcome: a
  // read_number line with "op", "input" and "number" leaves just "number". An argument key missing
  // from the list would stay in and make the comparison fail.
  Json out = Json::object();
  for (const auto& [key, value] : line.as_object()) {
    bool argument = key == "op";
    for (auto k : argument_keys) argument = argument || key == k;
    if (!argument) out.set(key, value);
  }
  return out;
}

Json texts_json(const std::vector<std::string>& texts) {
  Json out = Json::array();
  for (const auto& t : texts) out.push_back(Json::string(t));
  return out;
}

// Every line of the table generated with CPython (gen_coerce_cases.py).
TEST(CoerceTable, AgreesWithTheReferenceGeneratedByCPython) {
  // The directory is a macro that must expand to a string literal, since it is joined to the file
  // name by standing next to it.
  std::ifstream in(QV_TEST_DATA_DIR "/coerce_cases.jsonl");
  // A file that cannot be opened would otherwise look like a table without lines.
  ASSERT_TRUE(in.good());
  std::string text;
  std::map<std::string, int> counts;
  while (std::getline(in, text)) {
    const Json line = parse(text);
    const std::string op = line.find("op")->as_string();
    ++counts[op];
    Json got = Json::object();
    Json want;
    if (op == "read_number") {
      // The input is JSON text held in a string and is parsed a second time here, so the spelling
      // of a literal such as 3.0 or 1e-400 reaches the reader unchanged. The "x" opens the
      // messages, so the table's messages must be made with the same name.
      auto r = qv::read_number(input_of(line.find("input")->as_string()), "x");
      got = r.ok() ? Json::object({{"number", Json::string(qv::float_repr(r.value()))}}) : failure_json(r.failure());
      want = expected_of(line, {"input"});
    } else if (op == "integer_text") {
      const std::string& t = line.find("text")->as_string();
      const bool holds = qv::is_integer_text(t);
      got.set("holds", Json::boolean(holds));
      // The value is asked for only when the text has the form of an integer. The two answers stay
      // apart because a text may have that form and still give no value, which is written as null.
      auto v = holds ? qv::read_integer_text(t) : std::nullopt;
      got.set("value", v ? Json::string(std::to_string(*v)) : Json::null());
      want = expected_of(line, {"text"});
    } else if (op == "split_vector_text") {
      got.set("pieces", texts_json(qv::split_vector_text(line.find("text")->as_string())));
      want = expected_of(line, {"text"});
    } else if (op == "split_matrix_text") {
      Json rows = Json::array();
      for (const auto& row : qv::split_matrix_text(line.find("text")->as_string())) rows.push_back(texts_json(row));
      got.set("rows", rows);
      want = expected_of(line, {"text"});
    } else if (op == "read_edge_text") {
      auto r = qv::read_edge_text(line.find("text")->as_string(), "g");
      if (r.ok()) {
        Json edges = Json::array();
        // At this stage an edge is still a list of texts; a weight as a number exists only in the
        // InputEdges that describe writes.
        for (const auto& e : r.value()) edges.push_back(texts_json(e));
        got.set("edges", edges);
      } else {
        got = failure_json(r.failure());
      }
      want = expected_of(line, {"text"});
    } else if (op == "json_to_input") {
      const RawInput in_value = input_of(line.find("input")->as_string());
      // Indexed by the number of the form, so the names must stand in the order of RawInput::Form.
      static constexpr const char* kForms[] = {"json", "text", "int", "float"};
      got.set("form", Json::string(kForms[static_cast<int>(in_value.form())]));
      got.set("repr", Json::string(qv::raw_input_repr(in_value)));
      got.set("text", Json::string(qv::raw_input_text(in_value)));
      want = expected_of(line, {"input"});
    } else if (op == "coerce") {
      // The one operation that runs the whole way, from a declared spec and a raw value to a typed
      // value or a failure.
      got = describe(qv::coerce_input(spec_of(*line.find("spec")), input_of(line.find("input")->as_string())));
      want = expected_of(line, {"spec", "input"});
    } else {
      // Ends the test at once, so a new operation in the table needs a branch here before the
      // lines after it are checked.
      FAIL() << "unknown op " << op;
    }
    // A mismatch is recorded with its line and the loop goes on, so one run shows every line that
    // differs.
    EXPECT_EQ(got.dump(), want.dump()) << text;
  }
  // Lower bounds that catch a table cut short or generated without one of these operations, which
  // would otherwise pass with few comparisons made.
  EXPECT_GT(counts["read_number"], 80);
  EXPECT_GT(counts["coerce"], 1000);
  EXPECT_GT(counts["read_edge_text"], 30);
}

TEST(RawInputs, JsonNumbersByTheirLiteral) {
  // The spelling decides the form: digits alone give an Int, a point or an exponent gives a Float
  // even when the number is whole, as in 3.0 and 3e0.
  EXPECT_EQ(input_of("3").as_int(), 3);
  EXPECT_EQ(input_of("-0").form(), RawInput::Form::Int);
  // An integer has no negative zero, so the sign is lost here, unlike in the float below.
  EXPECT_EQ(input_of("-0").as_int(), 0);
  EXPECT_EQ(input_of("3.0").as_float(), 3.0);
  EXPECT_EQ(input_of("3e0").as_float(), 3.0);
  EXPECT_EQ(input_of("9223372036854775807").as_int(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(input_of("-9223372036854775808").as_int(), std::numeric_limits<std::int64_t>::min());
  // One more than the largest 64-bit integer no longer fits an Int and becomes the nearest double
  // instead of wrapping round or failing.
  EXPECT_EQ(input_of("9223372036854775808").as_float(), 9.223372036854776e18);
  // A literal too large for a double reads as nan, not as infinity.
  EXPECT_TRUE(std::isnan(input_of("1e400").as_float()));
  const double tiny = input_of("-1e-400").as_float();
  EXPECT_EQ(tiny, 0.0);
  // 0.0 and -0.0 compare equal, so the check above cannot show that the sign survived.
  EXPECT_TRUE(std::signbit(tiny));
  EXPECT_EQ(input_of("\"3\"").as_text(), "3");
  EXPECT_TRUE(input_of("[3]").is_json());
}

TEST(RawInputs, ReprsFollowPython) {
  EXPECT_EQ(qv::input_value_repr(parse(R"([1, "a", null, {"k": true}])")), "[1, 'a', None, {'k': True}]");
  // The number is printed afresh and not as it was written: 2.50 becomes 2.5 and 1e16 becomes
  // 1e+16.
  EXPECT_EQ(qv::input_value_repr(parse("[2.50, 1e16, 1e400, -0.0]")), "[2.5, 1e+16, nan, -0.0]");
  EXPECT_EQ(qv::input_value_repr(parse("{}")), "{}");
  // A text with a single quote in it is put in double quotes, as Python does, so no escape is
  // needed.
  EXPECT_EQ(qv::raw_input_repr(RawInput::text("it's")), "\"it's\"");
  EXPECT_EQ(qv::raw_input_repr(RawInput::floating(std::numeric_limits<double>::infinity())), "inf");
  // The plain text form has no quotes, while the repr of the same input would have them.
  EXPECT_EQ(qv::raw_input_text(RawInput::text("12 kg")), "12 kg");
  EXPECT_EQ(qv::raw_input_text(RawInput::floating(2.0)), "2.0");
  EXPECT_EQ(qv::raw_input_list_repr({RawInput::text("A"), RawInput::integer(2), RawInput::json(Json())}),
            "['A', 2, None]");
  EXPECT_EQ(qv::raw_input_list_repr({}), "[]");
}

// A JSON number below the range of full-precision floats reads as Python reads it, keeps its
// literal for the refusal that quotes it, and shows it in the written repr only.
TEST(RawInputs, NumbersBelowTheRangeKeepTheirLiteral) {
  struct Case {
    const char* json;
    const char* literal;  // kept by the input, "" for none
    const char* repr;
    const char* written_repr;
  };
  // The border is 2.2250738585072014e-308, the smallest double of full precision, which keeps no
  // literal. Below it the literal is kept whether the number becomes 0 or a subnormal such as
  // 5e-324. Zeros keep none, however they are written. A list has none of its own, yet its written
  // repr still shows the literals of its entries.
  const Case cases[] = {
      {"1e-400", "1e-400", "0.0", "1e-400"},
      {"-1e-400", "-1e-400", "-0.0", "-1e-400"},
      {"4.9e-324", "4.9e-324", "5e-324", "4.9e-324"},
      {"3e-320", "3e-320", "3e-320", "3e-320"},
      {"0.0", "", "0.0", "0.0"},
      {"0e-400", "", "0.0", "0.0"},
      {"2.2250738585072014e-308", "", "2.2250738585072014e-308", "2.2250738585072014e-308"},
      {"[2.0, 1e-400, 4.9e-324]", "", "[2.0, 0.0, 5e-324]", "[2.0, 1e-400, 4.9e-324]"},
      {R"({"k": [1e-400]})", "", "{'k': [0.0]}", "{'k': [1e-400]}"},
  };
  for (const Case& c : cases) {
    const RawInput in = input_of(c.json);
    EXPECT_EQ(in.below_range_literal(), c.literal) << c.json;
    EXPECT_EQ(qv::raw_input_repr(in), c.repr) << c.json;
    EXPECT_EQ(qv::raw_input_written_repr(in), c.written_repr) << c.json;
  }
  // Keeping the literal does not change what the input is: it stays a Float with the value Python
  // would read.
  EXPECT_EQ(input_of("1e-400").form(), RawInput::Form::Float);
  EXPECT_TRUE(std::signbit(input_of("-1e-400").as_float()));
  EXPECT_EQ(input_of("4.9e-324").as_float(), 5e-324);
}

// A list, matrix, edge list or integer holding a number written with digits other than 0 that
// reads as 0 is a bare failure marked below the range, whichever way it was given; a zero is a zero.
TEST(CoerceInput, EntriesBelowTheRangeAreMarked) {
  struct Case {
    const char* type;
    const char* json;
    bool below_range;
  };
  const Case cases[] = {
      {"vector", R"("2.0, 1e-400, 0.5")", true},
      {"vector", R"([2.0, 1e-400])", true},
      {"vector", R"(["2.0", "-1e-400"])", true},
      {"vector", R"("2.0, 0, 0.000e-400")", false},
      {"vector", R"([2.0, 0.0, 4.9e-324])", false},  // subnormal: the solver's to refuse
      {"matrix", R"("1 2; 3 1e-400")", true},
      {"matrix", R"([[1, 2], [3, 1e-400]])", true},
      {"edges", R"("A-B 4; B-C 1e-400")", true},
      {"edges", R"([["A", "B", 1e-400]])", true},
      {"edges", R"("A-B 4; B-C 0")", false},
      {"integer", R"("1e-400")", true},
      {"integer", R"(1e-400)", true},
      {"integer", R"("0")", false},
      {"integer", R"("3e-320")", false},  // not a whole number
  };
  for (const Case& c : cases) {
    const auto typed = qv::coerce_input(spec_named("x", c.type), input_of(c.json));
    // The flag is read only from a failure, and a success counts as unmarked. A false row
    // therefore does not say that the input was accepted: "3e-320" as an integer is refused, but
    // for another reason.
    EXPECT_EQ(!typed.ok() && typed.failure().below_range, c.below_range) << c.type << " " << c.json;
    if (!typed.ok() && typed.failure().below_range) {
      // A marked failure has no message, so whoever receives it must look at the flag to tell the
      // reason.
      EXPECT_FALSE(typed.failure().message) << c.json;
    }
  }
}

TEST(RawInputs, JsonFormNeverHoldsNumbersOrStrings) {
  // Numbers and strings have forms of their own, so each value has one representation; code that
  // branches on the form need not look for a number inside the Json form.
  EXPECT_THROW(RawInput::json(Json::integer(3)), qv::Panic);
  EXPECT_THROW(RawInput::json(Json::string("3")), qv::Panic);
}

// Forms JSON cannot carry: floats that are infinite, and values typed in directly.
TEST(ReadNumber, NonFiniteFloatsAndDirectValues) {
  // Follows the failure's message without a test, so it is meant only for inputs that are refused
  // with one.
  const auto message = [](const RawInput& in) { return *qv::read_number(in, "x").failure().message; };
  EXPECT_EQ(message(RawInput::floating(std::numeric_limits<double>::infinity())), "x: inf is not a finite number");
  EXPECT_EQ(message(RawInput::floating(-std::numeric_limits<double>::infinity())), "x: -inf is not a finite number");
  EXPECT_EQ(message(RawInput::floating(std::nan(""))), "x: nan is not a finite number");
  // The largest 64-bit integer has no exact double and is rounded up by one, to 2 to the power 63.
  EXPECT_EQ(qv::read_number(RawInput::integer(std::numeric_limits<std::int64_t>::max()), "x").value(), 9.223372036854776e18);
  // 2 to the power 53, plus 1, lies halfway between two doubles and goes to the even one below.
  // Reading an integer as a number may thus lose its last digit without a failure.
  EXPECT_EQ(qv::read_number(RawInput::integer(9007199254740993), "x").value(), 9007199254740992.0);
}

TEST(ListItems, ObjectsGiveTheirKeysAndTextRowsTheirCharacters) {
  // An object used as a list gives its keys and drops its values, as iterating over a Python dict
  // does. The key "1" stays a text and is not turned into an integer.
  auto keys = qv::raw_input_items(input_of(R"({"1": 5, "b": [1]})"));
  ASSERT_TRUE(keys);
  ASSERT_EQ(keys->size(), 2u);
  EXPECT_EQ((*keys)[0].as_text(), "1");
  EXPECT_EQ((*keys)[1].as_text(), "b");
  auto elements = qv::raw_input_items(input_of(R"([1, 2.5, "x", null, [1], true])"));
  ASSERT_TRUE(elements);
  EXPECT_EQ(qv::raw_input_list_repr(*elements), "[1, 2.5, 'x', None, [1], True]");
  EXPECT_EQ((*elements)[0].form(), RawInput::Form::Int);
  // A text is not a list of items here, but the row reader below does take one, character by
  // character. Neither reader takes a single number or boolean.
  EXPECT_FALSE(qv::raw_input_items(RawInput::text("1 2")));
  EXPECT_FALSE(qv::raw_input_items(input_of("null")));
  // Characters of one, two and three bytes: the six bytes must give three items, none of them cut
  // inside a character.
  auto characters = qv::raw_input_row_items(RawInput::text("a\xC3\xA9\xE2\x88\x92"));
  ASSERT_TRUE(characters);
  EXPECT_EQ(qv::raw_input_list_repr(*characters), "['a', '\xC3\xA9', '\xE2\x88\x92']");
  EXPECT_FALSE(qv::raw_input_row_items(RawInput::integer(12)));
  EXPECT_FALSE(qv::raw_input_row_items(input_of("true")));
}

TEST(ReadNumberRows, FirstFailureInRowOrder) {
  // Both rows start with a bad entry, so the message shows which is met first: 'a' at the end of
  // the first row, before 'b' at the start of the second.
  std::vector<std::vector<RawInput>> rows;
  rows.push_back({RawInput::integer(1), RawInput::text("a")});
  rows.push_back({RawInput::text("b")});
  EXPECT_EQ(*qv::read_number_rows(rows, "M").failure().message, "M: 'a' is not a number");
  rows[0][1] = RawInput::text("2");
  rows[1][0] = RawInput::text("3");
  auto ok = qv::read_number_rows(rows, "M");
  ASSERT_TRUE(ok.ok());
  // Rows of different lengths are accepted, so a caller that needs a full rectangle has to check
  // that itself.
  EXPECT_EQ(ok.value(), (std::vector<std::vector<double>>{{1.0, 2.0}, {3.0}}));
}

// Inputs the request cannot carry as JSON but that typed values may hold.
TEST(CoerceInput, ValuesJsonCannotCarry) {
  const qv::InputSpec integer = spec_named("n", "integer");
  // Expects success and the integer alternative; std::get throws if the variant holds anything
  // else.
  const auto as_integer = [&](const RawInput& in) { return std::get<qv::InputInteger>(qv::coerce_input(integer, in).value()).value; };
  EXPECT_EQ(as_integer(RawInput::floating(-0.0)), 0);
  // 2 to the power 53 is still accepted as a float. The next double, two higher, is refused below
  // although it is whole, because from there on neighbouring integers share a double and the float
  // no longer tells which was meant. An Int has no such limit.
  EXPECT_EQ(as_integer(RawInput::floating(9007199254740992.0)), 9007199254740992);
  EXPECT_EQ(as_integer(RawInput::integer(std::numeric_limits<std::int64_t>::min())), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(*qv::coerce_input(integer, RawInput::floating(9007199254740994.0)).failure().message,
            "n: expected a whole number written exactly, got 9007199254740994.0");
  EXPECT_EQ(*qv::coerce_input(integer, RawInput::floating(std::numeric_limits<double>::infinity())).failure().message,
            "n: inf is not a finite number");
  // Spaces at the ends and around the dash are not part of the node names.
  auto edge = qv::coerce_input(spec_named("g", "edges"), RawInput::text(" A - B 4 "));
  ASSERT_TRUE(edge.ok());
  const auto& edges = std::get<qv::InputEdges>(edge.value()).edges;
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_EQ(edges[0].from, "A");
  EXPECT_EQ(edges[0].to, "B");
  EXPECT_EQ(edges[0].weight, 4.0);
}

// A declared type is read once: the known words byte for byte, the empty text as a number, any
// other word kept as written, so the refusal quotes it as the pack wrote it.
TEST(DeclaredType, WordsReadOnceAndKeptForMessages) {
  using qv::InputType;
  struct Case {
    const char* word;
    InputType tag;
  };
  const Case cases[] = {{"", InputType::Number},           {"number", InputType::Number},   {"text", InputType::Text},
                        {"integer", InputType::Integer},   {"boolean", InputType::Boolean}, {"choice", InputType::Choice},
                        {"vector", InputType::Vector},     {"matrix", InputType::Matrix},   {"edges", InputType::Edges},
                        {"Text", InputType::Other},        {"date", InputType::Other},      {"number ", InputType::Other},
                        {"list", InputType::Other}};
  for (const Case& c : cases) {
    const qv::DeclaredType type(c.word);
    EXPECT_EQ(type.tag(), c.tag) << c.word;
    // The word is kept even when it is empty or unknown, since messages quote it and not the name
    // of the tag.
    EXPECT_EQ(type.word(), c.word);
    // Turning the tag back into a word works only for the known words: Other stands for many, and
    // the empty word shares its tag with "number".
    if (c.tag != InputType::Other && *c.word != '\0') {
      EXPECT_EQ(qv::input_type_word(c.tag), c.word);
    }
  }
  EXPECT_EQ(*qv::coerce_input(spec_named("d", "date"), RawInput::text("x")).failure().message, "d: unknown input type 'date'");
  // The type "number" is refused by coerce_input, as numbers go through read_number. The empty
  // word has the same tag, yet the message quotes it as it was declared, as ''.
  EXPECT_EQ(*qv::coerce_input(spec_named("n", ""), RawInput::integer(1)).failure().message, "n: unknown input type ''");
  EXPECT_EQ(*qv::coerce_input(spec_named("n", "number"), RawInput::integer(1)).failure().message,
            "n: unknown input type 'number'");
}

// Malformed UTF-8 never reaches the pattern engine, and the other readers take it byte-safely.
TEST(CoerceInput, MalformedTextIsRefusedNotTrusted) {
  // Equal to a default failure, so it has no message. The byte FF can occur nowhere in UTF-8, and
  // the next line ends in the middle of a three-byte character.
  EXPECT_EQ(qv::read_edge_text("A-\xFF 1", "g").failure(), qv::CoerceFailure{});
  EXPECT_EQ(qv::read_edge_text("A-\xE2\x88", "g").failure(), qv::CoerceFailure{});
  // The message repeats the bad byte unchanged, so it is not valid UTF-8 itself and whoever prints
  // it must allow for that.
  EXPECT_EQ(*qv::read_number(RawInput::text("1\xFF"), "x").failure().message, "x: '1\xFF' is not a number");
  EXPECT_EQ(qv::split_vector_text("1 \xC3"), (std::vector<std::string>{"1", "\xC3"}));
  EXPECT_FALSE(qv::coerce_input(spec_named("b", "boolean"), RawInput::text("\xC3")).ok());
}

}  // namespace

// A text input that is not UTF-8 (only a direct caller can make one; the JSON reader refuses it)
// is refused before it becomes a script str, whose users rely on well-formed text.
TEST(CoerceInput, TextThatIsNotUtf8IsRefused) {
  qv::InputSpec spec;
  spec.symbol = "formula";
  spec.kind = "text";
  spec.type = "text";
  // Three ways to be malformed: a byte UTF-8 never uses, a character written with more bytes than
  // it needs, and a surrogate code point.
  for (std::string bytes : {std::string("H2\xff"), std::string("\xc0\xaf"), std::string("\xed\xa0\x80")}) {
    auto r = qv::coerce_input(spec, qv::RawInput::text(bytes));
    ASSERT_FALSE(r.ok());
    // Compared as an optional, so a failure without a message is reported as a mismatch instead of
    // being dereferenced.
    EXPECT_EQ(r.failure().message, std::optional<std::string>("formula: expected text, got bytes that are not UTF-8"));
  }
  // The raised dot takes two bytes, which shows that well-formed text beyond ASCII is accepted.
  EXPECT_TRUE(qv::coerce_input(spec, qv::RawInput::text("CuSO4·5H2O")).ok());
}
