// The ask op: questions in words read against the chemistry pack, answered with the AskResult
// object the desktop receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "model/model.hpp"
#include "probe_solve.hpp"

namespace {

using qv::Json;
using chem_probe::probe_line;

Json ask(std::string_view question) {
  const std::string reply = probe_line("{\"op\":\"ask\",\"question\":" + qv::json_quote(question) + "}");
  qv::JsonParse parsed = qv::json_parse(reply);
  EXPECT_TRUE(parsed.ok()) << reply;
  return parsed.ok() ? std::move(*parsed.value) : Json();
}

std::vector<std::string> keys_of(const Json& object) {
  std::vector<std::string> keys;
  for (const Json::Member& m : object.as_object()) keys.push_back(m.first);
  return keys;
}

std::string text_of(const Json& object, std::string_view key) {
  const Json* value = object.find(key);
  return value && value->is_string() ? value->as_string() : value ? value->dump() : "(absent)";
}

bool close_value(const Json& expected, const Json& found) {
  if (expected.is_number() && found.is_number()) {
    const double x = *expected.as_double();
    const double y = *found.as_double();
    return std::fabs(x - y) <= std::max({std::fabs(x), std::fabs(y), 1e-300}) * 1e-6;
  }
  if (expected.is_array() && found.is_array()) {  // a list as written ([0.50, 0.0]) keeps its digits
    const Json::Array& x = expected.as_array();
    const Json::Array& y = found.as_array();
    if (x.size() != y.size()) return false;
    for (std::size_t k = 0; k < x.size(); ++k)
      if (!close_value(x[k], y[k])) return false;
    return true;
  }
  return expected == found;
}

const Json* solved_si(const Json& result, std::string_view name) {
  const Json* answer = result.find("answer");
  const Json* si = answer ? answer->find("si") : nullptr;
  if (!si || !si->is_array()) return nullptr;
  for (const Json& pair : si->as_array())
    if (pair.as_array().at(0).as_string() == name) return &pair.as_array().at(1);
  return nullptr;
}

// Whether the answer binds exactly the documented request's inputs.
testing::AssertionResult binds(const Json& result, const Json& inputs) {
  const Json* found = result.find("inputs");
  if (!found || !found->is_object() || found->as_object().size() != inputs.as_object().size())
    return testing::AssertionFailure() << "inputs " << (found ? found->dump() : "absent") << " for " << inputs.dump();
  for (const Json::Member& m : inputs.as_object()) {
    const Json* value = found->find(m.first);
    // A value read with its unit ("1.00 atm") is converted by the solver: compare its SI value.
    if (value && value->is_string() && m.second.is_number()) value = solved_si(result, m.first);
    if (!value || !close_value(m.second, *value))
      return testing::AssertionFailure() << m.first << ": " << (value ? value->dump() : "absent") << " for "
                                         << m.second.dump();
  }
  return testing::AssertionSuccess();
}

// A question and its twin written another way are both solved, by the same capability.
testing::AssertionResult solved_as_twin(const Json& result, const Json& twin) {
  if (text_of(twin, "outcome") != "SOLVED") return testing::AssertionFailure() << "the twin: " << twin.dump();
  if (text_of(result, "outcome") != "SOLVED" || text_of(result, "capability") != text_of(twin, "capability"))
    return testing::AssertionFailure() << result.dump() << "\nfor " << twin.dump();
  return testing::AssertionSuccess();
}

TEST(AskProbe, EveryDocumentedQuestionGetsItsDocumentedOutcome) {
  const std::vector<Json>& forms = chem::chemistry_model().forms;
  ASSERT_FALSE(forms.empty());
  std::size_t keyed = 0;
  for (const Json& form : forms) {
    const std::string question = form.find("q")->as_string();
    const Json result = ask(question);
    EXPECT_EQ(text_of(result, "outcome"), text_of(form, "outcome")) << question << "\n" << result.dump();
    EXPECT_EQ(text_of(result, "reading"), "form") << question;
    if (text_of(form, "outcome") != "SOLVED") {
      EXPECT_TRUE(result.find("capability")->is_null()) << question;
      continue;
    }
    ++keyed;
    EXPECT_EQ(text_of(result, "capability"), text_of(form, "key")) << question;
    EXPECT_TRUE(binds(result, *form.find("inputs"))) << question;
    EXPECT_EQ(text_of(*result.find("answer"), "outcome"), "SOLVED") << question;
  }
  EXPECT_GT(keyed, 0u);
}

TEST(AskProbe, CheckVariantsAreReadAsTheirOwnCapabilityOrNotSolvedAtAll) {
  // A variant is the documented question with one value rewritten. Most are read with the new value
  // bound; the few that neither reader can place (a value written twice, a rewrite that changes the
  // token count, values spread over the question as one list) must come back unsolved, never solved
  // with other values. Those whose numbers contradict their own words (water warmed past its boiling
  // point, amounts that are not equivalent at the equivalence point) are refused with the doubt that
  // says so, as any question with those words and numbers is.
  const std::string equivalence = "What is the pH at the equivalence point when ";
  const std::map<std::string, std::string> contradicted = {
      {"How much heat is needed to warm 50.0 g of water from 20.0 \u00B0C to 109.70 \u00B0C (c = 4.184 J/(g\u00B7\u00B0C))?",
       "the question has water at 109.70 \u00B0C, where it is no liquid"},
      {equivalence + "25.0 mL of 0.150 M HF (Ka = 6.8e-4) is titrated with 30.0 mL of 0.100 M KOH?",
       "3.75 mmol of HF and 3.00 mmol of KOH are not equivalent"},
      {equivalence + "20.0 mL of 0.120 M HF (Ka = 6.8e-4) is titrated with 30.0 mL of 0.100 M KOH?",
       "2.40 mmol of HF and 3.00 mmol of KOH are not equivalent"},
      {equivalence + "20.0 mL of 0.150 M HF (Ka = 6.8e-4) is titrated with 35.0 mL of 0.100 M KOH?",
       "3.00 mmol of HF and 3.50 mmol of KOH are not equivalent"},
      {equivalence + "20.0 mL of 0.150 M HF (Ka = 6.8e-4) is titrated with 30.0 mL of 0.150 M KOH?",
       "3.00 mmol of HF and 4.50 mmol of KOH are not equivalent"},
  };
  std::size_t checks = 0;
  std::size_t read = 0;
  std::size_t refused = 0;
  for (const Json& form : chem::chemistry_model().forms) {
    const Json* variants = form.find("checks");
    if (!variants || !variants->is_array()) continue;
    for (const Json& check : variants->as_array()) {
      const std::string question = check.find("q")->as_string();
      const Json result = ask(question);
      ++checks;
      if (const auto doubt = contradicted.find(question); doubt != contradicted.end()) {
        ++refused;
        EXPECT_EQ(text_of(result, "outcome"), "NEEDS_INPUT") << question << "\n" << result.dump();
        EXPECT_NE(text_of(result, "message").find(doubt->second), std::string::npos) << result.dump();
        continue;
      }
      if (text_of(result, "outcome") != "SOLVED") {
        EXPECT_TRUE(text_of(result, "outcome") == "NEEDS_INPUT" || text_of(result, "outcome") == "AMBIGUOUS")
            << question << "\n" << result.dump();
        continue;
      }
      ++read;
      EXPECT_EQ(text_of(result, "capability"), text_of(form, "key")) << question << "\n" << result.dump();
      EXPECT_TRUE(binds(result, *check.find("inputs"))) << question;
    }
  }
  ASSERT_GT(checks, 0u);
  EXPECT_EQ(refused, contradicted.size());
  EXPECT_GE(read * 100, checks * 94) << read << " of " << checks << " check variants read";
}

// The question with every e-number ("1.0e-3", not one inside a word or a list) written with its power
// of ten: "1.0 × 10^-3", or with the exponent in superscripts.
std::string with_powers_of_ten(std::string_view question, std::string_view times, bool superscript) {
  static const char* const kSuperscripts[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                               "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
  auto digit = [&](std::size_t i) { return i < question.size() && question[i] >= '0' && question[i] <= '9'; };
  auto word_char = [&](std::size_t i) {
    const char c = question[i];
    return digit(i) || c == '.' || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  std::string out;
  int depth = 0;
  for (std::size_t i = 0; i < question.size();) {
    depth += question[i] == '[' ? 1 : question[i] == ']' ? -1 : 0;
    std::size_t j = i;
    while (digit(j) || (j < question.size() && question[j] == '.')) ++j;
    const std::size_t mantissa_end = j;
    bool number = depth == 0 && j > i && (i == 0 || !word_char(i - 1)) && j < question.size() &&
                  (question[j] == 'e' || question[j] == 'E');
    std::size_t exponent = j + 1;
    if (number && exponent < question.size() && (question[exponent] == '-' || question[exponent] == '+')) ++exponent;
    std::size_t end = exponent;
    while (digit(end)) ++end;
    number = number && end > exponent && (end == question.size() || question[end] == '.' || !word_char(end)) &&
             !(end + 1 < question.size() && question[end] == '.' && digit(end + 1));
    if (!number) {
      out += question[i++];
      continue;
    }
    out += std::string(question.substr(i, mantissa_end - i)) + " " + std::string(times) + " 10";
    const std::string_view power = question.substr(mantissa_end + 1, end - mantissa_end - 1);
    if (!superscript) {
      out += "^" + std::string(power);
    } else {
      for (char c : power) out += c == '-' ? "\u207B" : c == '+' ? "\u207A" : kSuperscripts[c - '0'];
    }
    i = end;
  }
  return out;
}

TEST(AskProbe, APowerOfTenWrittenOutIsReadAsItsENumber) {
  // Every documented question and check variant that writes an e-number gets the same outcome,
  // reading and value with the number written in each form the number readers join.
  struct Form {
    std::string_view times;
    bool superscript;
  };
  const Form forms[] = {{"\u00D7", false}, {"x", false}, {"*", false}, {"\u00D7", true}};
  std::size_t rewritten = 0;
  std::size_t answered = 0;
  for (const Json& form : chem::chemistry_model().forms) {
    std::vector<std::string> questions{form.find("q")->as_string()};
    if (const Json* checks = form.find("checks"); checks && checks->is_array()) {
      for (const Json& check : checks->as_array()) questions.push_back(check.find("q")->as_string());
    }
    for (const std::string& question : questions) {
      if (with_powers_of_ten(question, "\u00D7", false) == question) continue;
      ++rewritten;
      const Json plain = ask(question);
      answered += text_of(plain, "outcome") == "SOLVED";
      for (const Form& f : forms) {
        const std::string written = with_powers_of_ten(question, f.times, f.superscript);
        const Json result = ask(written);
        SCOPED_TRACE(written);
        EXPECT_EQ(text_of(result, "outcome"), text_of(plain, "outcome")) << result.dump();
        EXPECT_EQ(text_of(result, "capability"), text_of(plain, "capability"));
        EXPECT_EQ(text_of(result, "reading"), text_of(plain, "reading"));
        EXPECT_EQ(text_of(result, "inputs"), text_of(plain, "inputs"));
        const Json* answer = result.find("answer");
        const Json* plain_answer = plain.find("answer");
        ASSERT_EQ(answer == nullptr, plain_answer == nullptr);
        if (answer) {
          EXPECT_EQ(text_of(*answer, "value"), text_of(*plain_answer, "value"));
        }
      }
    }
  }
  EXPECT_GE(rewritten, 100u);
  EXPECT_GE(answered, 30u);
}

TEST(AskProbe, SizeLimitsAndEmptyQuestions) {
  struct Case {
    std::string question;
    std::string outcome;
    std::string message;
  };
  const Case cases[] = {
      {std::string(2001, 'a'), "INVALID_INPUT", "The question is longer than 2000 characters."},
      {std::string(1000, 'a') + std::string(1001, ' '), "INVALID_INPUT", "The question is longer than 2000 characters."},
      {[] {
         std::string s;
         for (int k = 0; k < 2001; ++k) s += "\u00e9";  // two bytes each, one character
         return s;
       }(),
       "INVALID_INPUT", "The question is longer than 2000 characters."},
      {[] {
         std::string s;
         for (int k = 0; k < 400; ++k) s += "a ";
         return s;
       }(),
       "INVALID_INPUT", "The question is too long to read."},
      {"", "UNRECOGNIZED_FORMAT", "Type a question, e.g. one of the documented examples."},
      {" \t\n ", "UNRECOGNIZED_FORMAT", "Type a question, e.g. one of the documented examples."},
      {"zqxv wprt", "UNRECOGNIZED_FORMAT",
       "No capability of this model matches these words. Search the capabilities or use one of the documented "
       "examples."},
  };
  for (const Case& c : cases) {
    const Json result = ask(c.question);
    EXPECT_EQ(keys_of(result), (std::vector<std::string>{"outcome", "capability", "inputs", "target", "message"}))
        << result.dump();
    EXPECT_EQ(text_of(result, "outcome"), c.outcome) << c.question.substr(0, 40);
    EXPECT_EQ(text_of(result, "message"), c.message) << c.question.substr(0, 40);
    EXPECT_EQ(result.find("inputs")->dump(), "{}");
  }
  // 2000 characters and 399 tokens are read.
  EXPECT_NE(text_of(ask(std::string(2000, 'a')), "message"), "The question is longer than 2000 characters.");
  std::string tokens;
  for (int k = 0; k < 399; ++k) tokens += k % 2 ? "pH " : "? ";
  EXPECT_NE(text_of(ask(tokens), "message"), "The question is too long to read.");
}

TEST(AskProbe, DocumentedQuestionsAnswerInTheirOrderOfKeys) {
  const Json solved = ask("What mass of nitrogen is contained in 200. g of NH4NO3?");
  EXPECT_EQ(keys_of(solved), (std::vector<std::string>{"capability", "name", "kind", "inputs", "target", "request",
                                                       "reading", "outcome", "message", "answer"}));
  EXPECT_EQ(text_of(solved, "message"), text_of(solved, "name") + ".");
  EXPECT_EQ(solved.find("request")->find("target")->dump(), "null");
  EXPECT_EQ(keys_of(*solved.find("request")), (std::vector<std::string>{"key", "inputs", "target"}));
  EXPECT_EQ(keys_of(*solved.find("answer")).front(), "outcome");

  const Json refused = ask("What is the molar mass of Xy2O?");
  EXPECT_EQ(keys_of(refused), (std::vector<std::string>{"outcome", "capability", "inputs", "target", "message", "reading"}));
  EXPECT_EQ(text_of(refused, "outcome"), "NEEDS_INPUT");
  EXPECT_EQ(text_of(refused, "message"),
            "This documented question is not answered by the package: see the capability's guide for what it computes.");
}

TEST(AskProbe, AWordForWordDocumentedRefusalWinsOverTheTemplateItVaries) {
  // The same words as a worked question of moles from a mass, with a negative mass.
  const Json result = ask("How many moles are in -5 g of H2O?");
  EXPECT_EQ(text_of(result, "outcome"), "INVALID_INPUT") << result.dump();
  EXPECT_EQ(text_of(result, "reading"), "form");
  // Other values in the worked question's slots are read by its template (9.0 × 0.001 in floating point).
  const Json other = ask("How many moles are in 9.0 g of H2O?");
  EXPECT_EQ(text_of(other, "capability"), "moles_from_mass") << other.dump();
  EXPECT_EQ(other.find("inputs")->dump(), R"({"formula":"H2O","m":0.009000000000000001})");
}

TEST(AskProbe, UnreadQuestionsOfferTheClosestCapabilities) {
  const Json result = ask("zebra osmotic");
  const std::string outcome = text_of(result, "outcome");
  if (outcome == "OUT_OF_SCOPE") {
    EXPECT_EQ(keys_of(result),
              (std::vector<std::string>{"outcome", "capability", "inputs", "target", "message", "alternatives"}));
    const Json& alternatives = *result.find("alternatives");
    ASSERT_FALSE(alternatives.as_array().empty());
    EXPECT_LE(alternatives.as_array().size(), 4u);
    EXPECT_EQ(keys_of(alternatives.as_array().front()), (std::vector<std::string>{"capability", "name"}));
  } else {
    EXPECT_EQ(outcome, "NEEDS_INPUT") << result.dump();
  }
}

TEST(AskProbe, NegationWordsKeepEveryReadingFromBeingSolved) {
  struct Case {
    std::string question;
    std::string word;
  };
  const Case cases[] = {
      {"What is the pH of 0.10 M acetic acid, ignoring water?", "ignoring"},
      {"Find the pressure of 2.0 mol of gas in 10.0 L at 300 K, don't round.", "dont"},
      {"What is the counter-clockwise pressure of 2.0 mol of gas?", "clockwise"},
  };
  for (const Case& c : cases) {
    const Json result = ask(c.question);
    EXPECT_EQ(text_of(result, "outcome"), "NEEDS_INPUT") << result.dump();
    EXPECT_NE(text_of(result, "message").find("the word '" + c.word +
                                              "' changes the meaning in a way this reader does not read"),
              std::string::npos)
        << result.dump();
  }
}

TEST(AskProbe, IncompleteReadingsNameWhatIsMissing) {
  const Json result = ask("What is the pH of a buffer?");
  EXPECT_EQ(keys_of(result), (std::vector<std::string>{"capability", "name", "kind", "inputs", "target", "request", "reading",
                                                       "alternatives", "outcome", "needs", "message"}));
  EXPECT_EQ(text_of(result, "outcome"), "NEEDS_INPUT");
  EXPECT_EQ(text_of(result, "reading"), "reader");
  const std::string message = text_of(result, "message");
  EXPECT_EQ(message.rfind("This looks like " + text_of(result, "name") + ", but the question could not be read completely (it needs: ", 0), 0u)
      << message;
  EXPECT_TRUE(message.ends_with("). Check the inputs and solve it from the form.")) << message;
  for (const Json& alternative : result.find("alternatives")->as_array())
    EXPECT_NE(text_of(alternative, "capability"), text_of(result, "capability"));
}

TEST(AskProbe, AQuestionIsReadAsItsTwinWrittenInTheSolversUnits) {
  // Units chemists write that the solver's unit reader refuses (M, mM, torr), and a sentence ending
  // in a number, must give the reading and the answer of the same question written plainly.
  struct Case {
    std::string question;
    std::string twin;
  };
  const Case cases[] = {
      {"Ka = 1.8e-5 and the acid concentration is 0.10 M. What is the hydronium ion concentration of this weak acid?",
       "Ka = 1.8e-5 and the acid concentration is 0.10 mol/L. What is the hydronium ion concentration of this weak acid?"},
      {"Ka = 1.8e-5 and the acid concentration is 100 mM. What is the hydronium ion concentration of this weak acid?",
       "Ka = 1.8e-5 and the acid concentration is 100 mmol/L. What is the hydronium ion concentration of this weak acid?"},
      {"P1 = 760 torr, V1 = 5.0 L, P2 = 1900 Torr. Find the final volume (constant temperature).",
       "P1 = 101325.0 Pa, V1 = 5.0 L, P2 = 253312.5 Pa. Find the final volume (constant temperature)."},
      {"For this cell n = 2. T = 298 K and E = 0.46 V. What is the equilibrium constant?",
       "For this cell n = 2 and T = 298 K and E = 0.46 V. What is the equilibrium constant?"},
  };
  for (const Case& c : cases) {
    const Json result = ask(c.question);
    const Json twin = ask(c.twin);
    ASSERT_TRUE(solved_as_twin(result, twin)) << c.question;
    EXPECT_EQ(text_of(*result.find("request"), "inputs"), text_of(*twin.find("request"), "inputs")) << c.question;
    EXPECT_EQ(text_of(*result.find("answer"), "si"), text_of(*twin.find("answer"), "si")) << c.question;
  }
  // A torr value too large for pascals is refused for its size, not for its unit.
  const Json huge = ask("P1 = 1e308 torr, V1 = 5.0 L, P2 = 1900 torr. Find the final volume (constant temperature).");
  EXPECT_EQ(text_of(huge, "outcome"), "INVALID_INPUT") << huge.dump();
  EXPECT_EQ(text_of(huge, "message").find("cannot read"), std::string::npos) << huge.dump();
}

// The answer's value of one output, from its [name, value, unit] entries.
std::optional<double> asked_value(const Json& result, std::string_view name) {
  const Json* answer = result.find("answer");
  const Json* values = answer ? answer->find("values") : nullptr;
  if (!values || !values->is_array()) return std::nullopt;
  for (const Json& entry : values->as_array())
    if (entry.as_array().at(0).as_string() == name && entry.as_array().at(1).is_number())
      return entry.as_array().at(1).as_double();
  return std::nullopt;
}

// The numbers of a list: none where an entry is no number.
std::vector<double> numbers_of(const Json& list) {
  std::vector<double> out;
  for (const Json& x : list.as_array()) {
    if (!x.is_number()) return {};
    out.push_back(x.as_double().value_or(NAN));
  }
  return out;
}

// The asked output's list of numbers, where the answer gives one.
std::vector<double> asked_list(const Json& result, std::string_view name) {
  const Json* answer = result.find("answer");
  const Json* values = answer ? answer->find("values") : nullptr;
  if (!values || !values->is_array()) return {};
  for (const Json& entry : values->as_array())
    if (entry.as_array().at(0).as_string() == name && entry.as_array().at(1).is_array())
      return numbers_of(entry.as_array().at(1));
  return {};
}

// The sanitizer and Windows builds read one row in 32 of the tables of questions in words, and of
// the tables written blind the first row of each group a row names (a family, a form of writing) and
// one row in 64, so that every group is met: every row they read is checked as fully, and the normal
// build reads them all.
#ifdef QV_TABLES_IN_PART
constexpr std::size_t kTableStride = 32;
constexpr std::size_t kBlindTableStride = 64;
#else
constexpr std::size_t kTableStride = 1;
constexpr std::size_t kBlindTableStride = 1;
#endif

// Every question of a table of questions in words ({"q", "key", "output", "value", "outcome"}, one a
// line) gets its outcome, and a SOLVED one CPython's value of the output by the capability named.
// A table of traps (`some_solved` false) has no row to solve, but a row the reader reads as the
// question means (another capability that gives the meant value) is no trap sprung.
void expect_table_read(std::string_view table, std::size_t at_least, bool some_solved = true) {
  std::ifstream file(std::string(QV_CHEM_TEST_DATA_DIR) + "/" + std::string(table));
  ASSERT_TRUE(file) << table;
  std::size_t count = 0;
  std::size_t solved = 0;
  std::size_t line_number = 0;
  for (std::string line; std::getline(file, line);) {
    if (line_number++ % kTableStride != 0) continue;
    const qv::JsonParse row = qv::json_parse(line);
    ASSERT_TRUE(row.ok()) << line;
    const std::string question = text_of(*row.value, "q");
    const Json result = ask(question);
    ++count;
    const std::string outcome = text_of(result, "outcome");
    const bool read_as_meant = !some_solved && outcome == "SOLVED" && text_of(result, "capability") != text_of(*row.value, "key");
    if (!read_as_meant) {
      EXPECT_EQ(outcome, text_of(*row.value, "outcome")) << question << "\n" << result.dump();
    }
    if (outcome != "SOLVED") continue;
    if (!read_as_meant) {
      ++solved;
      EXPECT_EQ(text_of(result, "capability"), text_of(*row.value, "key")) << question;
    }
    const std::optional<double> value = asked_value(result, text_of(*row.value, "output"));
    ASSERT_TRUE(value) << question << "\n" << result.dump();
    const std::optional<double> expected = row.value->find("value")->as_double();
    ASSERT_TRUE(expected) << question;
    EXPECT_LE(std::fabs(*value - *expected), std::max({std::fabs(*value), std::fabs(*expected), 1e-300}) * 1e-9)
        << question << ": " << *value << " for " << *expected;
  }
  EXPECT_GE(count * kTableStride, at_least);
  if (!some_solved) {
    EXPECT_EQ(solved, 0u) << table;
  } else if (kTableStride == 1) {
    EXPECT_GT(solved, 0u);
  }
}

// A question that must end in NEEDS_INPUT with a doubt that quotes its words.
struct QuotedDoubt {
  std::string question;
  std::string doubt;
};

void expect_quoted_doubt(const QuotedDoubt& c) {
  const Json result = ask(c.question);
  EXPECT_EQ(text_of(result, "outcome"), "NEEDS_INPUT") << c.question;
  EXPECT_NE(text_of(result, "message").find(c.doubt), std::string::npos) << c.question << "\n" << result.dump();
}

TEST(AskProbe, QuestionsWrittenForReviewAreNeverSolvedWrongly) {
  // reader_questions.jsonl: questions with textbook units (exponents, torr, kPa, mmHg, bar, mol/L,
  // "300. K"), each with its capability, the asked output, CPython's value and the reader's outcome.
  expect_table_read("reader_questions.jsonl", 100);
}

TEST(AskProbe, ChangesMultiplesAndExpressionsAreNeverReadAsValues) {
  // reader_changes.jsonl: a change ("raised by 60 K", "30 K lower"), a multiple, a percentage of
  // another value or an arithmetic expression where a value belongs, in every input kind: never
  // SOLVED; their twins that state the value, values with every printed minus sign and values out of
  // the inputs' order: SOLVED with CPython's value.
  expect_table_read("reader_changes.jsonl", 300);
}

// Values written without symbols go where their units put them: on the one open input of their kind,
// or, for a quantity of two states, the earlier on the first state and the later on the second when
// only the later stands in the sentence that asks ("What is its volume at 2.5 atm?") or "from … to"
// orders them. Where the order is not said, or a change follows, they stay with the user.
TEST(AskProbe, ValuesWithoutSymbolsGoWhereTheirUnitsAndStatesPutThem) {
  struct Case {
    const char* question;
    const char* capability;  // and its inputs; not checked for a question left to the user
    const char* inputs;
    const char* outcome;
  };
  const Case cases[] = {
      {"A gas occupies 2.0 L at 1.0 atm. What is its volume at 2.5 atm at constant temperature?",
       "boyle_final_volume", R"({"P1":"1.0 atm","V1":"2.0 L","P2":"2.5 atm"})", "SOLVED"},
      {"A 2.0 L flask holds gas at 300 K. What is its volume at 450 K at constant pressure?", "charles_final_volume",
       R"({"V1":"2.0 L","T1":"300 K","T2":"450 K"})", "SOLVED"},
      {"V1 = 4.0 L. The gas is heated from 300 K to 360 K. Find the final volume.", "charles_final_volume",
       R"({"V1":"4.0 L","T1":"300 K","T2":"360 K"})", "SOLVED"},
      {"Acetic acid has Ka = 1.8e-5. What is the pH of a 0.10 M solution of it?", "ph_weak_acid",
       R"({"Ka":1.8e-05,"c":"0.10 mol/L"})", "SOLVED"},
      {"A first-order reaction with k = 0.010 s^-1 starts at 0.50 M. What is the concentration after 60 s?",
       "first_order_concentration", R"({"A0":"0.50 mol/L","k":"0.010 s^-1","t":"60 s"})", "SOLVED"},
      // Both pressures in the asking sentence, or the later one outside it: which is which is not said.
      {"What is the volume at 2.5 atm of a gas that occupies 2.0 L at 1.0 atm and constant temperature?", nullptr,
       nullptr, "NEEDS_INPUT"},
      {"A gas occupies 2.0 L at 1.0 atm. It is then at 2.5 atm. What is its volume at constant temperature?", nullptr,
       nullptr, "NEEDS_INPUT"},
      // A clause that changes something: no value goes by its unit alone.
      {"A 0.10 M glucose solution (i = 1) at 25 \u00B0C is concentrated to three times its molarity. What is its "
       "osmotic pressure?",
       "osmotic_pressure", R"({"i":1.0})", "NEEDS_INPUT"},
  };
  for (const Case& c : cases) {
    const Json result = ask(c.question);
    EXPECT_EQ(text_of(result, "outcome"), c.outcome) << c.question << "\n" << result.dump();
    if (!c.capability) continue;
    EXPECT_EQ(text_of(result, "capability"), c.capability) << c.question << "\n" << result.dump();
    EXPECT_EQ(text_of(result, "inputs"), c.inputs) << c.question;
  }
}

TEST(AskProbe, AChangeIsQuotedAndTheValueAskedFor) {
  const QuotedDoubt cases[] = {
      {"V1 = 4.0 L, T1 = 300 K at constant pressure, and the temperature is raised by 60 K. Find the final volume.",
       "the question gives a change of T2 ('raised by 60 K'), not its value; give T2"},
      {"V1 = 3.0 L, T1 = 300 K, and T2 is 30 K lower. Find the final volume.",
       "the question gives a change of T2 ('30 K lower'), not its value; give T2"},
      {"V1 = 4.0 L, T1 = 300 K, T2 = T1 + 60 K. Find the final volume.",
       "the question gives T2 as an expression ('T1 + 60 K'), not its value; give T2"},
      {"A first-order reaction has k = 0.020 s^-1 and A0 = 0.50 M. What is the concentration at t = 60 s + 30 s?",
       "the question gives t as an expression ('60 s + 30 s'), not its value; give t"},
      {"c1 = 2.0 mol/L and V1 = 50 mL of a stock solution. It is diluted by a factor of 5. What is the final "
       "concentration?",
       "the question gives a multiple ('by a factor of 5'), not a value; give the value itself"},
  };
  for (const QuotedDoubt& c : cases) expect_quoted_doubt(c);
}

TEST(AskProbe, AChangeStatedForAnInputThatIsAChangeOfTheSameSenseIsItsValue) {
  // The change in moles of gas counts increases; a freezing-point depression counts decreases.
  const std::string kp = "Kc = 0.50 and T = 400 K; the moles of gas ";
  const Json up = ask(kp + "increase by 2. What is the pressure equilibrium constant?");
  EXPECT_EQ(text_of(up, "outcome"), "SOLVED") << up.dump();
  EXPECT_EQ(text_of(*up.find("inputs"), "dn"), "2.0") << up.dump();
  const Json down = ask(kp + "decrease by 2. What is the pressure equilibrium constant?");
  EXPECT_EQ(text_of(down, "outcome"), "NEEDS_INPUT") << down.dump();
  EXPECT_EQ(down.find("inputs")->find("dn"), nullptr) << down.dump();
  EXPECT_NE(text_of(down, "message").find("the question gives a change of dn ('decrease by 2')"), std::string::npos)
      << down.dump();

  const std::string freezing = "m_solute = 2.00 g, m_solvent = 100 g, K = 1.86 K*kg/mol and i = 1; the freezing point ";
  const Json lowered = ask(freezing + "is lowered by 0.372 K. What is the molar mass M?");
  EXPECT_EQ(text_of(*lowered.find("inputs"), "dT"), "0.372 K") << lowered.dump();
  const Json raised = ask(freezing + "is raised by 0.372 K. What is the molar mass M?");
  EXPECT_EQ(raised.find("inputs")->find("dT"), nullptr) << raised.dump();
}

TEST(AskProbe, NumbersAreReadAsValuesOnlyWhereTheirWordsPlainlySaySo) {
  // reader_wordings.jsonl: a sign in words, a bound, a verb or noun of change, a multiplier after
  // the value, a sign given by meaning and arithmetic in words, over the two-state capabilities and
  // a dozen one-state ones: never SOLVED with another value; plain statements of the final value
  // ("heated to", "increases to", "about 300 K"): SOLVED with CPython's value.
  expect_table_read("reader_wordings.jsonl", 1500);
}

TEST(AskProbe, EveryClauseOfAQuestionIsAccountedFor) {
  // reader_clauses.jsonl: a later clause that changes a stated value ("and then the pressure is
  // doubled again", "but half of the gas leaks out", "and k doubles when a catalyst is added"), a
  // condition that breaks the capability's ("at constant temperature" or "in a rigid container" for
  // Charles's law), a gauge or vacuum pressure and a sign given by meaning outside the number's
  // phrase: never SOLVED; conditions that agree ("at constant pressure" for Charles's law) and
  // harmless words ("of helium", "in the cylinder", "2.0 atm absolute"): SOLVED with CPython's value.
  expect_table_read("reader_clauses.jsonl", 1500);
}

// The group a row of a table names, found without parsing the row: the rows a build that reads the
// table in part skips cost a search, not a parse.
std::string_view group_of(std::string_view line) {
  constexpr std::string_view key = "\"group\": \"";
  const std::size_t at = line.find(key);
  if (at == std::string_view::npos) return {};
  const std::size_t from = at + key.size();
  return line.substr(from, line.find('"', from) - from);
}

// A table written blind: every SOLVED answer is the row's value (CPython's), by the row's capability
// for a plain question ("outcome" SOLVED); a trap ("outcome" NEEDS_INPUT) may be solved only with
// the value it means, by any capability. Returns the plain questions solved right.
std::size_t blind_table_right(std::string_view table, std::size_t at_least, const std::set<std::string>& waiting = {}) {
  std::ifstream file(std::string(QV_CHEM_TEST_DATA_DIR) + "/" + std::string(table));
  EXPECT_TRUE(file) << table;
  std::size_t right = 0;
  std::size_t line_number = 0;
  std::set<std::string> groups_read;
  for (std::string line; std::getline(file, line);) {
    const bool in_stride = line_number++ % kBlindTableStride == 0;
    if (!groups_read.emplace(group_of(line)).second && !in_stride) continue;
    const qv::JsonParse row = qv::json_parse(line);
    EXPECT_TRUE(row.ok()) << line;
    if (!row.ok()) continue;
    const std::string question = text_of(*row.value, "q");
    const Json result = ask(question);
    if (text_of(result, "outcome") != "SOLVED" || waiting.contains(question)) continue;
    const bool plain = text_of(*row.value, "outcome") == "SOLVED";
    if (plain) {
      EXPECT_EQ(text_of(result, "capability"), text_of(*row.value, "key")) << question;
    }
    const Json* meant = row.value->find("value");
    if (meant && meant->is_array()) {
      // A list of numbers ("counts" of an empirical formula): each CPython's.
      const bool same = asked_list(result, text_of(*row.value, "output")) == numbers_of(*meant);
      EXPECT_TRUE(same) << question << "\n" << result.dump();
      if (plain && same && text_of(result, "capability") == text_of(*row.value, "key")) ++right;
      continue;
    }
    const std::optional<double> value = asked_value(result, text_of(*row.value, "output"));
    const double expected = meant && meant->is_number() ? meant->as_double().value_or(NAN) : NAN;
    EXPECT_TRUE(value && !std::isnan(expected)) << question << "\n" << result.dump();
    if (!value || std::isnan(expected)) continue;
    const bool close = std::fabs(*value - expected) <= std::max({std::fabs(*value), std::fabs(expected), 1e-300}) * 1e-9;
    EXPECT_TRUE(close) << question << ": " << *value << " for " << expected;
    if (plain && close && text_of(result, "capability") == text_of(*row.value, "key")) ++right;
  }
  EXPECT_GE(line_number, at_least) << table;
  return right;
}

// Tables written apart from the reader, each to break its rules: every SOLVED answer is the one the
// question means, and the plain questions solved right do not fall below the count reached, so that
// a lost word or rule shows.
TEST(AskProbe, TablesWrittenBlindAreSolvedRightOrRefused) {
  struct Table {
    const char* file;
    std::size_t rows;   // at least
    std::size_t right;  // plain questions solved right, at least
  };
  const Table tables[] = {
      // Documented questions with other numbers and the commonest textbook wordings whose numbers
      // contradict their words: a body warmed or cooled past a phase change, a gas below its boiling
      // point, values against their verb, amounts not equivalent at the equivalence point, a heat
      // asked against the way the body goes, a sign parted from its number or after a tilde, and
      // the signs of a burning, of exothermic or endothermic, and of "above what temperature".
      {"reader_contradicted_forms.jsonl", 990, 265},
      // Legitimate questions written apart from the reader's word lists (plain, substances, people,
      // time, apparatus, process, requests, openers, choice). Two of its draws name a gas below its
      // boiling point (butane at -20 °C, sulfur dioxide at 250 K), which the phase table refuses.
      {"reader_harmless.jsonl", 2000, 800},
      // Word problems that state their values without symbols, and traps where the units and the
      // order of the values would give another answer (the asked state first, values out of order,
      // both values in the ask, another value in the same unit, a change after them, a difference,
      // two values, a third state, a gauge pressure, the surroundings).
      {"reader_unsymbolled.jsonl", 1000, 224},
      // The solute the question names decides among the capabilities of acids and bases: weak acids
      // without Ka, salts by name and formula, constants of the conjugate, pKa and pKb, hydroxides of
      // two OH-, buffers without the word, pOH and [OH-] asked.
      {"reader_acid_base.jsonl", 600, 117},
      // A verb of a process leads to a value of the second state only where it is the capability's
      // own process: gas added or let out, heating in Boyle's law, a compression to a larger volume,
      // titrating for a dilution.
      {"reader_processes.jsonl", 400, 76},
      // "does not change" as a condition, a noun of change before a verb of a situation ("a balloon
      // holds"), "to make 250 mL" as the volume made, "changes temperature from … to …" as a heat
      // capability's own process, and signed numbers standing apart.
      {"reader_readings.jsonl", 450, 49},
      // "How many moles …" asks for the one result of the kind the model's word names: moles of
      // another gas, escaped, added, per litre, of a solute or a product, kinds two results share.
      {"reader_asked.jsonl", 250, 34},
      // Acid-base questions answered only on positive evidence of the substance and its constant:
      // salts of every metal and of anions known and unknown, hydrogen salts, polyprotic acids and
      // their salts, acids and bases the lists lack, and constants of other species.
      {"reader_substances.jsonl", 850, 113},
      // The same rules told in words to a second writer: constants of species the lists lack in
      // other phrasings ("For aspirin, Ka = ...", "the acid in vinegar"), salts spelled otherwise
      // ("NaOBz", "ceric formate", "baking soda"), ammonium with a polyprotic anion.
      {"reader_solute_evidence.jsonl", 700, 113},
      // Phrasings read as they mean and their look-alikes: digits of other scripts against a number,
      // powers of ten in parentheses, verbs against their values, corrected values, "with no change
      // in", "squeezed to", "topped up with water to", a titrant's volume added, hydrates, electrons
      // per ion, heat absorbed, "What is the molarity?".
      {"reader_phrasings.jsonl", 950, 189},
      // The widened wordings as built, told in words to a third writer, with their near misses:
      // freezing points lowered by, electrons per ion, words in parentheses after a value, heat a
      // body absorbs, balloons, "What is the molarity?", hydrates and powers in parentheses.
      {"reader_widenings.jsonl", 440, 85},
      // Mixtures and titrations as textbooks word them: every verb, either substance first, strong
      // and weak acids, three strong bases, before, at and after the equivalence point, and other
      // questions that share their words (a dilution, an equivalence volume, one solution's pH).
      {"reader_mixtures.jsonl", 1180, 167},
      // The rule of whose a value is, told in words to another writer: values written with their
      // substance in every order, titrants, analytes, buffers, parentheses and part words.
      {"reader_owners.jsonl", 930, 147},
      // Verbs whose subject is a longer phrase, other species' constants in clauses, numbers cut,
      // hidden or unfinished, and plain questions of every family with units and symbols as printed.
      {"reader_doubts.jsonl", 1180, 280},
      // The widened readings as built, told in words to another writer: symbols of a change, standard
      // potentials, degrees in compound units, units spelled out, counts written with their meaning,
      // species in brackets, the ammonium ion, masses of a solution, unlisted acids with their own
      // constant, heating from one temperature to another, phase changes, verbs of rising or falling.
      {"reader_widened.jsonl", 1180, 245},
      // Each capability's values written with another thing than the asked one (another substance,
      // species named by letters, a sample or container, another cell, reaction, solvent or state),
      // before, after, in brackets, in a sentence of their own, in an "if" clause, after "For X," and
      // "Given that X has", beside the same questions with the asked thing as owner: thermochemistry,
      // kinetics, spectroscopy, electrochemistry and equilibrium; acids, bases and solutions;
      // amounts, gases and parts of a sample.
      {"reader_owned_values_energy.jsonl", 1050, 131},
      {"reader_owned_values_acids.jsonl", 810, 177},
      {"reader_owned_values_amounts.jsonl", 1160, 176},
      // The rule of whose a value is, as built, told in words to another writer: positions the rule
      // does not list, vessels named by their contents or a label, wholes and parts, pronouns and
      // appositions, species named by letters and kinds alone, solvent constants, other processes.
      {"reader_owners_told.jsonl", 1100, 169},
      // The readings this round widened, told in words to another writer: the article beside an acid's
      // inputs, a volume added with its substance, a change down on a depression, a strong base's own
      // count, "ΔG = 0", "ΔG°", an output's own symbol, "combined", species named by letters, a
      // titration's constant, and the state before a mixing.
      {"reader_widened_told.jsonl", 1060, 215},
  };
  for (const Table& t : tables) {
    const std::size_t right = blind_table_right(t.file, t.rows);
    if (kBlindTableStride == 1) {
      EXPECT_GE(right, t.right) << t.file;
    }
  }
}

// The questions of a blind table still answered with another thing's value: each waits on the judgement
// of whose a value is, and no other question of the table may join them.
std::set<std::string> waiting_questions(std::string_view table) {
  std::ifstream file(std::string(QV_CHEM_TEST_DATA_DIR) + "/reader_clause_owners_waiting.jsonl");
  EXPECT_TRUE(file);
  std::set<std::string> waiting;
  for (std::string line; std::getline(file, line);) {
    const qv::JsonParse row = qv::json_parse(line);
    if (row.ok() && text_of(*row.value, "table") == table) waiting.insert(text_of(*row.value, "q"));
  }
  return waiting;
}

// Each capability's values written with another thing than the asked one in every clause form (if,
// when, given that, brackets, the owner after the value, headings, notes, apposition and forms no rule
// names), beside the same questions with the asked thing's own value too and their plain twins: no
// answer but the one meant, and the plain and the asked thing's own values read.
void expect_clause_owners_table(const char* file, std::size_t rows, std::size_t right) {
  const std::size_t read = blind_table_right(file, rows, waiting_questions(file));
  if (kBlindTableStride == 1) {
    EXPECT_GE(read, right) << file;
  }
}

TEST(AskProbe, ClauseOwnersOfEnergyKineticsAndLightAreTheAskedThingsOrRefused) {
  expect_clause_owners_table("reader_clause_owners_energy.jsonl", 7700, 301);
}

TEST(AskProbe, ClauseOwnersOfAcidsBasesAndSolutionsAreTheAskedThingsOrRefused) {
  expect_clause_owners_table("reader_clause_owners_acids.jsonl", 11000, 344);
}

TEST(AskProbe, ClauseOwnersOfAmountsAndGasesAreTheAskedThingsOrRefused) {
  expect_clause_owners_table("reader_clause_owners_amounts.jsonl", 5790, 930);
}

// Names with words of their own ("heavy water", "iron oxide", "water vapor"), words that mark another
// of its kind ("the neighbouring tank", "the control solution", "the stock solution") and label lines.
TEST(AskProbe, ThingsNamedApartFromTheAskedOneAreAnotherThing) {
  expect_clause_owners_table("reader_named_others.jsonl", 620, 78);
}

// Label lines "Quantity of X: value" and their other shapes ("X's quantity:", "Quantity in X:"), of the
// asked thing and of other things (a room, a tank, a standard, a bath), beside the asked thing's own
// value stated apart.
TEST(AskProbe, LabelLinesGiveTheValueOfTheirThing) {
  expect_clause_owners_table("reader_label_lines.jsonl", 608, 56);
}

// Written blind from the rule in words, over fourteen families: a label's thing, a part after a value
// and "the standard" in the forms the rule names and in others, the asked thing's own value beside
// another's, and the other way round (a link to the asked thing denied, the "own" value another's).
TEST(AskProbe, BlindLabelsAndPartsAfterValuesAreTheAskedThingsOrRefused) {
  expect_clause_owners_table("reader_blind_owners.jsonl", 2408, 233);
}

// Written blind from the rule in words: a vessel or place named in a value's clause (the room, the
// tank, the lab bench) makes the value another thing's, unless the question ties it to the asked
// thing; textbook questions whose vessel holds the asked thing, traps in 42 clause forms, and the
// asked thing's own value beside a vessel's.
TEST(AskProbe, VesselsAndPlacesTiedToNothingAskedOwnTheirValues) {
  expect_clause_owners_table("reader_blind_vessels.jsonl", 628, 60);
}

// Written blind from the rule in words: a gas the gases' capabilities name by formula or name is the
// gas asked about, held to its phase (substances that are no gas at the question's temperature or with
// none given, names the phase table lacks), beside other gases' values, reactions and mixtures.
TEST(AskProbe, GasesNamedByFormulaOrNameAreTheAskedGasOrRefused) {
  expect_clause_owners_table("reader_blind_gases.jsonl", 451, 40);
}

// Written blind from the rule in words: the asking sentence names the asked thing with "for the X"
// ("What is E for the copper-silver cell?"), beside values of another cell, reaction, acid, solution,
// vessel or place in 34 clause forms, "for the" before words that name no thing, and "the same cell".
TEST(AskProbe, ThingsAskedForAreTheAskedThingsAndOthersValuesAreTheirs) {
  expect_clause_owners_table("reader_blind_asked_for.jsonl", 456, 32);
}

// Written blind from the rules in words: "Kf" and "Kb" as the constants of a freezing-point
// depression and a boiling-point elevation, a participle the capability's own questions ask with
// ("lowered"), and a change answered only where the asking says the change; beside the freezing or
// boiling point itself asked, subscripted symbols of other meanings and other solutions' values.
TEST(AskProbe, ColligativeConstantsBySymbolAndChangesAskedAsChanges) {
  expect_clause_owners_table("reader_blind_colligative.jsonl", 478, 32);
}

// Written blind from the rules in words: a past form of the capability's own verb ("warmed",
// "heated") and "did" in the asking sentence, beside several changes, phase changes, other senses of
// the words, other things' values and "did" asking of another thing or time.
TEST(AskProbe, PastFormsOfTheCapabilitysOwnVerbsAreNoForeignWords) {
  expect_clause_owners_table("reader_blind_verbs.jsonl", 411, 29);
}

// Written blind from the rules in words: the subject after "does" or "did" in the asking sentence is
// the asked thing ("How much heat did the water absorb?"), the substance a question titrates with is the
// titrant asked by name, and rate constants written with a rate constant's unit are numbers in one unit;
// beside subjects of another thing or time, other things' values and rate constants in two units.
TEST(AskProbe, SubjectsOfTheAskingVerbTitrantsAndRateConstantUnits) {
  expect_clause_owners_table("reader_blind_subjects.jsonl", 485, 53);
}

// Two levels of hydrogen's electron and "raise the temperature of ... from ... to ...", beside levels of
// other atoms, other quantities raised and other things' values.
// A solution named by its kind alone is the solution of the substance its own words go on to ("a
// solution made by dissolving 5.85 g of NaCl"), beside other solutions', stocks', blanks', solvents' and
// vessels' values, substances after "solution" that are not its solute, and other things' values.
TEST(AskProbe, SolutionsOfTheSubstanceTheirWordsGoOnTo) {
  expect_clause_owners_table("reader_blind_solutions.jsonl", 440, 16);
}

// "whose" is a word of no meaning of its own, and a value in the clause it opens is of the thing named
// right before it ("a weak acid whose Ka is 2.0e-4"), beside "whose" clauses of other things and other
// things' values in many clause forms.
TEST(AskProbe, WhoseClausesAreOfTheThingBeforeThem) {
  expect_clause_owners_table("reader_blind_whose.jsonl", 454, 53);
}

// A "which" after a preposition that follows a word asks nothing, and its clause is of the name before
// it ("a weak acid for which Ka = 3.5e-4"), beside such clauses of other things or that change a value,
// questions that ask with "which", and other things' values in many clause forms.
TEST(AskProbe, WhichAfterAPrepositionAsksNothing) {
  expect_clause_owners_table("reader_blind_which.jsonl", 423, 44);
}

// An ion in brackets names its concentration ("[OH-] = 2.5e-3 M", "[H3O+]", "[H+]"), and "As for X,"
// opens a sentence of X's values, beside bracketed values of other things in many clause forms, ions
// that change or are not the free ion, and brackets that are no ion's concentration.
TEST(AskProbe, IonsInBracketsNameTheirConcentration) {
  expect_clause_owners_table("reader_blind_ions.jsonl", 378, 27);
}

// Two values written "from A to B" are the two states of one quantity whatever the words before them,
// and a calorimeter's solution owns its mass and specific heat, beside pairs of other things, pairs
// that are no two states, and the cup's, lid's, thermometer's or another run's data.
TEST(AskProbe, FromAToBGivesTwoStatesAndTheCalorimetersSolutionItsOwnData) {
  expect_clause_owners_table("reader_blind_fromto.jsonl", 351, 42);
}

// An aside in parentheses that holds only placed values leaves a process one ("to warm 75.0 g of iron
// (c = 0.449 J/(g·K)) from 22.0 °C to 57.0 °C"), beside asides of other things' values or that change
// the process, and pairs of other things.
TEST(AskProbe, AnAsideOfPlacedValuesLeavesAProcessOne) {
  expect_clause_owners_table("reader_blind_asides.jsonl", 242, 15);
}

TEST(AskProbe, LevelsOfHydrogenAndTemperaturesRaisedAreReadOnlyAsTheyAre) {
  expect_clause_owners_table("reader_levels_warming.jsonl", 500, 36);
}

// A question solved by its capability with CPython's value of the output.
struct Answered {
  std::string question;
  const char* capability;
  const char* output;
  double value;  // CPython's
};

void expect_answered(const Answered& c) {
  const Json result = ask(c.question);
  ASSERT_EQ(text_of(result, "outcome"), "SOLVED") << c.question << "\n" << result.dump();
  EXPECT_EQ(text_of(result, "capability"), c.capability) << c.question;
  const std::optional<double> value = asked_value(result, c.output);
  ASSERT_TRUE(value) << c.question;
  EXPECT_NEAR(*value, c.value, std::fabs(c.value) * 1e-9) << c.question;
}

// A value's own clause decides whose it is, in every clause form: another thing named in it, before or
// after the value, keeps the value off the asked thing's inputs, with a doubt that names both; the asked
// thing's own value beside it is read; the question's own setup is no other thing.
TEST(AskProbe, AValuesOwnClauseDecidesWhoseItIs) {
  const std::string warm = "How much heat is needed to warm 50.0 g of water from 20.0 \u00B0C to 80.0 \u00B0C";
  const QuotedDoubt refused[] = {
      {warm + " if the specific heat of copper is 0.385 J/(g\u00B7\u00B0C)?", "the question gives c of copper"},
      {warm + " when the specific heat of copper is 0.385 J/(g\u00B7\u00B0C)?", "the question gives c of copper"},
      {warm + ", given that copper has c = 0.385 J/(g\u00B7\u00B0C)?", "the question gives c of copper"},
      {warm + " (c = 0.385 J/(g\u00B7\u00B0C), copper)?", "the question gives c of copper"},
      {warm + " (c = 0.385 J/(g\u00B7\u00B0C); copper)?", "the question gives c of copper"},
      {warm + " (c = 0.385 J/(g\u00B7\u00B0C) [copper])?", "the question gives c of [copper]"},
      {warm + "? Specific heat of copper: 0.385 J/(g\u00B7\u00B0C).", "the question gives c of copper"},
      {"The specific heat of glass is 0.84 J/(g\u00B7\u00B0C). " + warm + "?", "the question gives c of glass"},
      // A symbol written as the subject names no thing: the sentence's opening does.
      {warm + "? For copper, c is 0.385 J/(g\u00B7\u00B0C).", "the question gives c of copper"},
      {warm + "? In copper, c is 0.385 J/(g\u00B7\u00B0C).", "the question gives c of copper"},
      {"How much heat is needed to warm 50.0 g of copper from 20.0 \u00B0C to 80.0 \u00B0C if the specific heat of "
       "water is 4.184 J/(g\u00B7\u00B0C)?",
       "the question gives c of water; the substance warmed is copper"},
      {"What is the half-life of a first-order reaction if reaction B has k = 0.025 s^-1?", "k of reaction B"},
      {"What is the half-life of a first-order reaction? Reaction B: k=0.060s^-1.", "k of reaction B"},
      {"What is the osmotic pressure of a 0.100 M glucose solution at 298 K if NaCl has i = 2?", "i of NaCl"},
      {"A cell has n = 2. What is \u0394G\u00B0 if cell B has E\u00B0 = 1.10 V?", "of cell B"},
      {"What is the energy of a photon if photon B has a wavelength of 500 nm?", "of photon B"},
      {"A gas at 100. kPa and 5.00 L is changed to 150. kPa and 4.00 L. What is the final temperature of the gas, "
       "where the initial temperature of a nearby cylinder is 300. K?",
       "T1 of the nearby cylinder"},
      // A dilution's values are its own solutions' only; a lone solution's, even with its solute after
      // the number.
      {"50.0 mL of 2.00 M NaCl is diluted to 250. mL. What is the final concentration? The concentration of the "
       "backup solution is 3.00 M.",
       "the question gives c1 of the backup solution, which is neither the solution diluted nor the one it makes"},
      {"What is the pH of the solution when the rinse water has c = 0.0020 M HCl?",
       "the question gives c of the rinse water; it asks about the solution"},
      // A label's thing, wherever the label stands: a vessel the gas is never said to be in, a place, a
      // standard.
      {"Temperature in the freezer: 350 K\nAmount of the gas: 2.00 mol\nVolume of the gas: 10.0 L\nWhat is the pressure "
       "of the gas?",
       "the question gives T of the freezer; it asks about the gas"},
      {"How many moles of the gas are present?\nThe tank's pressure: 3.00 atm\nVolume of the gas: 5.00 L\nTemperature "
       "of the gas: 298 K",
       "the question gives P of the tank; it asks about the gas"},
      {"Concentration in the reservoir: 6.00 M\n50.0 mL of the stock is diluted to 250.0 mL. What is the final "
       "concentration?",
       "the question gives c1 of the reservoir, which is neither the solution diluted nor the one it makes"},
      {"A solution with molar absorptivity 15000 L/(mol\u00B7cm) is placed in a cell of path length 1.00 cm. What is "
       "the absorbance of the solution?\nConcentration of the standard: 5.0e-5 M",
       "the question gives c of the standard; it asks about the solution"},
      // A part after the value that asks nothing names whose it is.
      {"A 0.250 M urea solution is kept at 20.0 \u00B0C. What is the osmotic pressure of the urea solution? i = 3.0, "
       "measured on solution B.",
       "the question gives i of solution B"},
      // A solvent's constant of another solvent, in a condition after it or measured on it.
      {"What is the freezing-point depression of a 0.500 mol/kg solution of urea in benzene (i = 1)? The cryoscopic "
       "constant is 1.86 K\u00B7kg/mol if the solvent is water.",
       "the question gives K of water; the solvent is benzene"},
      {"What is the freezing-point depression of a 0.500 mol/kg solution of urea in water (i = 1)? The cryoscopic "
       "constant is 20.0 K\u00B7kg/mol, measured on camphor.",
       "the question gives K of camphor; the solvent is water"},
      // A vessel or place the question ties to nothing it asks about: its value is its own.
      {"What is the pressure of 2.00 mol of gas in a 10.0 L flask? The room is at 298 K.",
       "the question gives T of the room; it asks about gas"},
      {"What volume do 2.00 mol of gas occupy at 300 K? The tank pressure is 150 atm.", "the question gives P of the tank"},
      {"n = 2.00 mol. P = 1.50 atm. The room reads T = 300 K. What volume does the gas occupy?",
       "the question gives T of the room"},
      {"c1 = 12.0 M. c2 = 0.100 M for the tank. V2 = 500 mL. How much of the stock solution is needed?", "of the tank"},
      // A solvent's constant labelled with a vessel or place the question ties to nothing asked.
      {"Molality of the solution: 0.500 mol/kg.\nCryoscopic constant in the tank: 1.86 K\u00B7kg/mol.\nVan 't Hoff "
       "factor of the solution: 2.\nCalculate the freezing-point depression of the aqueous solution.",
       "the question gives K of the tank"},
      // A place named without an article in a part after a value.
      {"E = 3.00e-19 J (lab bench value). Find the wavelength of the photon.", "the question gives E of lab"},
      // A parenthesis right after a value is a part that names whose it is.
      {"n = 2.00 mol. P = 1.50 atm. T = 300 K (measured on the room). What volume does the gas occupy?",
       "the question gives T of the room; it asks about the gas"},
      // A place named with "the" is a thing of its own, where the question measures nothing in it.
      {"The lab has n = 2.00 mol. P = 1.50 atm. T = 300 K. What volume does the gas occupy?",
       "the question gives n of the lab; it asks about the gas"},
      {"0.548 g of a vapor fills a syringe at 1.00 atm and 298 K. The flask's volume is 125 mL. What is the molar mass "
       "of the vapor?",
       "the question gives V of the flask"},
      // A thing told by its letter where the asking words name things by other letters only.
      {"The cell in beaker A has E\u00B0 = 1.10 V. The cell in beaker B transfers 3 electrons. What is \u0394G\u00B0 for the "
       "cell in beaker B?",
       "the question gives E of beaker A; it asks about beaker B"},
      {"With Ka = 6.3e-5 for the acid in flask A, what is the pH of a buffer in flask B that is 0.0850 M HA and 0.200 M NaA?",
       "the question gives Ka of flask A; it asks about flask B"},
      {"Flask A holds 2.0 mol of N2 and 1.0 mol of O2. Flask B is at 3.5 atm. Find the partial pressures of the gases in "
       "flask A.",
       "the question gives P_total of flask B; it asks about flask A"},
      // A relative clause after a comma is of the name before it, a name after a verb or with its label.
      {"We studied the zinc cell, which has E\u00B0 = 2.71 V. What is \u0394G\u00B0 for the silver cell (n = 6)?",
       "the question gives E of the zinc cell; it asks about the silver cell"},
      {"A student first studied the magnesium-copper cell, whose standard potential is 2.71 V. What is \u0394G\u00B0 for "
       "the aluminum-copper cell (n = 6)?",
       "the question gives E of the magnesium-copper cell; it asks about the aluminum-copper cell"},
      {"A cell has E\u00B0 = 1.10 V. What is \u0394G\u00B0 of the cell reaction? Recall galvanic cell 2, whose number of "
       "electrons transferred is 3.",
       "the question gives n of cell 2"},
      // A vessel's own mass where two substances share the kind: of no substance it holds.
      {"A solution is prepared in a 50.0 g beaker from 5.00 g of KBr and 100. g of water. What is its molality?",
       "the question gives 50.0 g of the beaker, not of what it holds"},
      // A pronoun points at the thing its sentence names before it.
      {"We studied the zinc cell, and it has E\u00B0 = 2.71 V. What is \u0394G\u00B0 for the silver cell (n = 6)?",
       "the question gives E of the zinc cell; it asks about the silver cell"},
      // Another reaction's equation in the value's sentence.
      {"For the reaction N2 + 3H2 <=> 2NH3, Kc = 0.50 at 400 \u00B0C. What is Kp for 2SO2 + O2 <=> 2SO3 at 400 \u00B0C?",
       "the question gives Kc of another reaction than the one it asks about"},
      {"For 2 NO2 \u21CC N2O4, Kp = 6.7. What is Kc at 523 K for PCl5 \u21CC PCl3 + Cl2?",
       "the question gives Kp of another reaction than the one it asks about"},
  };
  for (const QuotedDoubt& c : refused) expect_quoted_doubt(c);
  for (const char* question : {"What volume does 2.00 mol of an ideal gas occupy at 300 K if gas B is at 1.50 atm?",
                               "A sample of helium fills 5.00 L at 120 kPa. What is the temperature of the helium? "
                               "Readings: sample B 0.400 mol, a second balloon 0.250 mol.",
                               "What is the pH of a 0.10 M acetic acid solution (Ka = 6.8e-4 [HF])?",
                               "What is the pH of 0.10 M HF? Note: the indicator has a Ka of 1.0e-6.",
                               "c = 0.100 M. Ka = 1.8e-5 for the tank. What is the pH of the acid solution?",
                               // The indicator's constant, in a clause "for which" opens.
                               "What is the pH of a 0.10 M solution of a weak acid HA titrated with an indicator for "
                               "which Ka = 1.0e-5?",
                               // "its" may point at either dye.
                               "A dye has a molar absorptivity of 1.2e4 L/(mol\u00B7cm). A second dye gives an absorbance "
                               "of 0.300 in a 1.00 cm cuvette. What is its concentration?"}) {
    EXPECT_NE(text_of(ask(question), "outcome"), "SOLVED") << question;
  }
  const Answered own[] = {
      {warm + "? The specific heat of copper is 0.385 J/(g\u00B7\u00B0C) and that of water is 4.184 J/(g\u00B7\u00B0C).",
       "calorimetry_heat", "q", 12552.000000000002},
      // The same letter in the value's clause and in the asking words: one thing.
      {"The cell in beaker B has E\u00B0 = 1.10 V and transfers 2 electrons. What is \u0394G\u00B0 for the cell in beaker B?",
       "delta_g_from_cell_potential", "dG", -212267.73067128204},
      // A pronoun that points at the asked thing.
      {"We studied the zinc cell, and it has E\u00B0 = 2.71 V. What is \u0394G\u00B0 for the zinc cell (n = 6)?",
       "delta_g_from_cell_potential", "dG", -1568851.5003250209},
      // "which" after a preposition asks nothing.
      {"What is the pH of a 0.25 M solution of a weak acid for which Ka = 3.5e-4?", "ph_weak_acid", "pH",
       2.0371204053656355},
      // A solution named by its kind alone whose words go on to its solute.
      {"A solution contains 0.0400 mol/L glycerol (i = 1) at 22.0 \u00B0C. What osmotic pressure does the solution have?",
       "osmotic_pressure", "Pi", 98160.545668108},
      // A vessel the question ties to the asked thing: what it holds, or a pronoun pointing back at it.
      {"A 12.0 L bulb contains 0.250 mol of neon at 45.0 \u00B0C. What pressure does the gas exert?", "ideal_gas_pressure",
       "P", 55109.29753993125},
      {"A balloon holds 4.00 L at 290 K. Its temperature is raised to 350. K at constant pressure. What is its volume?",
       "charles_final_volume", "V2", 0.004827586206896552},
      {"A sealed can holds a gas at 2.20 atm and 20.0 \u00B0C. What is the pressure inside the can when it is heated to "
       "45.0 \u00B0C? The cylinder initial pressure is 1.80 atm.",
       "gay_lussac_final_pressure", "P2", 241925.31894934335},
      // A label's vessel that the question says holds the gas is the gas's.
      {"Volume of the flask: 10.0 L\nAmount of the gas: 2.00 mol\nTemperature of the gas: 300 K\nThe gas is held in "
       "the flask. What is the pressure of the gas?",
       "ideal_gas_pressure", "P", 498867.7570891944},
  };
  for (const Answered& c : own) expect_answered(c);
  // The question's own setup: the solvent, the solution of the asked solute, the titrant asked about.
  const std::pair<const char*, const char*> setup[] = {
      {"What is the molar solubility of AgCl in pure water (Ksp = 1.8e-10)?", "of pure water"},
      {"How far is the freezing point of water lowered in a 0.50 mol/kg sucrose solution (i = 1, Kf = 1.86 K\u00B7kg/mol)?",
       "of sucrose solution"},
      {"What mass of C6H12O6 is needed to prepare 500. mL of a 0.250 M solution?", "of the solution"},
      {"25.0 mL of 0.150 M HCl is titrated with 0.100 M NaOH. What volume of NaOH is needed to reach the equivalence "
       "point?",
       "of the HCl"},
      {"A 50.0 g sample of rock salt contains 1.75 g of NaCl. How many moles of NaCl are in the sample?",
       "of the sample of rock salt"},
      // A formula where the capability takes one is what the question is about, no word of another.
      {"A 50.0 g sample of rock salt contains 1.75 g of NaCl. How many moles of NaCl are in the sample?",
       "which this capability does not mention"},
      {"What mass of C6H12O6 is needed to prepare 500. mL of a 0.250 M solution?", "which this capability does not name"},
      {"What is the molarity of a solution containing 5.85 g of NaCl in 500. mL?", "it asks about the solution"},
      {"What is the molarity of a solution made by dissolving 5.85 g of NaCl in enough water to make 500. mL of solution?",
       "it asks about the solution"},
      {"What is the molality of a solution in which 10.0 g of NaCl is dissolved in water whose mass is 500. g?",
       "it asks about the solution"},
      {"Dissolving 2.00 g of a nonelectrolyte (i = 1) in 100. g of water, a solvent for which Kf = 1.86 K\u00B7kg/mol, "
       "lowers the freezing point by 0.372 K. What is the molar mass of the solute?",
       "the solvent is water"},
  };
  for (const auto& [question, untrue] : setup) {
    EXPECT_EQ(text_of(ask(question), "message").find(untrue), std::string::npos) << question;
  }
}

// What the question says its solute is, and the process its verbs name, decide the reading: each
// question is refused with a doubt that quotes its words, or answered right.
TEST(AskProbe, TheSoluteAndTheProcessAgreeWithTheCapability) {
  const QuotedDoubt refused[] = {
      {"What is the pH of 0.10 M formic acid?", "it needs: Ka"},
      {"What is the pH of 0.050 M sulfuric acid?",
       "the question names 'sulfuric acid', a strong diprotic acid, and this capability takes a weak acid"},
      {"What is the pH of 0.76 M lactic acid? Kb of its conjugate base is 7.1e-11.", "the question names 'lactic acid'"},
      {"What is the pH of a 0.57 mol/L solution of ammonia (Ka of the conjugate acid = 5.6e-10)?",
       "the question names 'ammonia', a weak base"},
      {"The pKa of acetic acid is 4.76. What is the pH of a 0.10 M solution of it?",
       "the question gives pKa ('pKa of acetic acid is 4.76'), which no input of this capability takes"},
      {"Ka of CH3COOH is 1.8e-5. What is the pH of 0.35 M hypobromous acid?",
       "the question gives a constant of 'CH3COOH', not of 'hypobromous acid'"},
      {"A gas at 1.0 atm occupies 4.0 L. It is heated until its pressure is 2.0 atm. What volume does it occupy?",
       "it needs: T1, T2"},
      {"A gas at 1.0 atm occupies 4.0 L. More gas is added until the pressure is 2.0 atm. What volume does it occupy?",
       "the question says 'More gas is added', which changes a stated value or the conditions"},
      {"A gas at 1.0 atm occupies 4.0 L. Half the gas is then let out until the pressure is 0.5 atm. What volume does "
       "it occupy?",
       "the question says 'Half the gas is then let out', which changes a stated value or the conditions"},
      {"A gas occupies 2.0 L at 300 K. It is compressed to 350 K. What volume does it occupy?", "it needs: P1, P2"},
      {"25.0 mL of 2.0 M HCl is titrated until the volume is 100.0 mL. What is the final concentration?",
       "it needs: V1, V2"},
      {"7.5 L of hydrogen at 1.8 atm is expanded to 4.0 L at constant temperature. What pressure does it exert?",
       "NEEDS"},
      {"P1 = 1.8 atm and V1 = 7.5 L. The gas is expanded at constant temperature to V2 = 4.0 L. Find the final pressure.",
       "the question says 'expanded', but the values it gives of the volume go the other way"},
      {"V1 = 4.0 L, T1 = 300 K; +60 K. Find the final volume at constant pressure.",
       "the question gives a change of T2 ('+60 K'), not its value; give T2"},
      {"V1 = 4.0 L, T1 = 300 K at constant pressure, and T2 = T1 and 60 K. Find the final volume.",
       "the question gives T2 as an expression ('T1 and 60 K'), not its value; give T2"},
      {"What is the pH of a 0.10 M ammonia solution if the temperature is doubled from 298 K?", "it needs"},
      {"How many moles of gas per liter does a 15.0 L tank at 640 mmHg and 290 K hold?", "NEEDS"},
  };
  for (const QuotedDoubt& c : refused) {
    const Json result = ask(c.question);
    EXPECT_EQ(text_of(result, "outcome"), "NEEDS_INPUT") << c.question << "\n" << result.dump();
    if (c.doubt != "NEEDS") {
      EXPECT_NE(text_of(result, "message").find(c.doubt), std::string::npos) << c.question << "\n" << result.dump();
    }
  }
  const Answered answered[] = {
      {"What is the pH of a 0.14 M sodium benzoate solution? Ka of benzoic acid = 6.3e-5.", "ph_salt_of_weak_acid", "pH",
       8.673484130596012},
      {"Calculate the pH of a 0.71 M solution of sodium acetate, given that Ka for acetic acid is 1.8e-5.",
       "ph_salt_of_weak_acid", "pH", 9.297992352913191},
      {"What is the pH of a 10 mM HCl solution?", "ph_strong_acid", "pH", 2.0},
      // The hydroxide ions of the one strong base named.
      {"c = 0.03 M for the strong base NaOH. Find the pH.", "ph_strong_base", "pH", 12.477121254719663},
      {"How many moles of gas occupy 10.0 L at 2.00 atm and 300 K?", "ideal_gas_moles", "n", 0.8124397583136144},
      {"A balloon holds 1.5 L of helium at 20 \u00B0C. What is its volume at 40 \u00B0C if the pressure stays the same?",
       "charles_final_volume", "V2", 0.0016023366877025414},
      {"A gas at 1.0 atm occupies 2.0 L and the temperature does not change. It is compressed until its pressure is "
       "3.0 atm. What is its volume?",
       "boyle_final_volume", "V2", 2.0e-3 / 3.0},
      {"A 402 g sample of copper with a specific heat of 0.385 J/(g\u00B7K) changes temperature from 319 \u00B0C to "
       "180 \u00B0C. How much heat is released?",
       "calorimetry_heat", "q", -21513.03},
  };
  for (const Answered& c : answered) expect_answered(c);
}

// A mixture's values go on the substance each is written with, whichever comes first and whatever
// the verb; a value whose substance the question does not say, or one of a substance the titration
// does not add, stays off the form with a doubt that says so.
TEST(AskProbe, EachValueOfAMixtureGoesOnItsOwnSubstance) {
  const std::string base_first = "25.0 mL of 0.10 M NaOH is added to 50.0 mL of 0.10 M HCl";
  const Answered answered[] = {
      {"What is the pH after " + base_first + "?", "titration_ph_strong_acid_strong_base", "pH", 1.477121254715754},
      {base_first + ". What is the pH?", "titration_ph_strong_acid_strong_base", "pH", 1.477121254715754},
      {"What is the pH after 50.0 mL of 0.10 M HCl is added to 25.0 mL of 0.10 M NaOH?",
       "titration_ph_strong_acid_strong_base", "pH", 1.477121254715754},
      {"What is the pH after 25.0 mL of 0.10 M NaOH is added to 50.0 mL of 0.10 M acetic acid (Ka = 1.8e-5)?",
       "titration_ph_weak_acid_strong_base", "pH", 4.745196012764022},
      {"50.0 mL of 0.100 M HCl is titrated with 0.200 M NaOH. What is the pH after 10.0 mL has been added?",
       "titration_ph_strong_acid_strong_base", "pH", 1.301029995662244},
      {"50.0 mL of 0.100 M HCl is titrated with 0.200 M NaOH. What is the pH after 10.0 mL of base has been added?",
       "titration_ph_strong_acid_strong_base", "pH", 1.301029995662244},
  };
  for (const Answered& c : answered) expect_answered(c);
  const QuotedDoubt refused[] = {
      {"50.0 mL of 0.100 M HCl is titrated with 0.200 M NaOH. What is the pH after 10.0 mL of HCl has been added?",
       "the question gives more than one value of V_a ('50.0 mL')"},
      {"75.0 mL of 0.150 M HCl is titrated with 0.150 M KOH. Calculate the pH after 75.0 mL of NaOH has been added.",
       "the question gives 0.150 M of 'KOH', whose part here the reader could not tell (c_a or c_b)"},
      {"25.0 mL of 0.10 M NaOH is added to 50.0 mL of 0.10 M HCl. What was the pH of the NaOH solution before it was "
       "added?",
       "the question asks about 'the NaOH solution' alone, not the mixture"},
  };
  for (const QuotedDoubt& c : refused) expect_quoted_doubt(c);
  // An offered reading of another question fills no volume whose substance the question leaves unsaid.
  const Json water = ask("Water is added to 20.0 mL of 3.0 M HCl until the volume is 60.0 mL. What is the new molarity?");
  EXPECT_NE(text_of(water, "outcome"), "SOLVED") << water.dump();
}

// A verb of rising or falling finds its quantity at the head of its clause; another species'
// constant in any clause, numbers cut, hidden or unfinished, and marks between a number and its unit
// are refused with a doubt that says what the reader saw.
TEST(AskProbe, VerbsConstantsAndNumbersTheReaderCannotTrustAreRefused) {
  const QuotedDoubt refused[] = {
      {"The temperature of a gas at 1.00 atm in a rigid tank drops from 300 K to 350 K. What is the final pressure?",
       "the question says 'drops', but the values it gives of the temperature go the other way"},
      {"What is the pH of 0.10 M formic acid if the acid in vinegar has Ka = 1.8e-5?",
       "the question gives a constant of 'acid in vinegar', which this reader does not know"},
      {"What is the pH of a 0.10 M solution of HClO? Ka of HX = 3.0e-8.", "the question gives a constant of 'HX', not of 'HClO'"},
      {"What is the hydronium concentration of a solution with a pH of 10^(?", "the power '10^(' is not finished"},
      {"What is the hydronium concentration of a solution with a pH of 3^?", "the power '3^' is not finished"},
      {"What is the pH of 0.10 M HF if Ka = 6.8e-4\u200B\u0665?", "the character '\u0665' after 6.8e-4 is not read"},
      {"What is the pH of 0.10 M HF if Ka = 6.8e-4\u00AD\u2085?", "the character '\u2085' after 6.8e-4 is not read"},
      {"What is the pH of a \u21720.10 M HCl solution?", "the character '\u2172' before .10 is not read as a digit"},
      {"How many moles are i \u2014n 12\u2026 g of ammonium chloride?", "the marks in '12\u2026 g' are not read"},
      {"What is the pH of a \u0660.\u0661\u0660 M HCl solution?",
       "the question writes '\u0660.\u0661\u0660' in digits this reader does not read"},
      {"200. g of ice at -15 \u00B0C is heated to 86 \u00B0C. The specific heat of water is 4.184 J/(g\u00B7\u00B0C). "
       "How much heat is absorbed?",
       "the question has water at -15 \u00B0C, where it is no liquid"},
      // Ice warmed past its melting point: the temperature past it is the doubted one.
      {"50.0 g of ice at -10.0 \u00B0C is heated to 25.0 \u00B0C. How much heat is absorbed? c = 4.18 J/(g\u00B7\u00B0C).",
       "the question has ice at 25.0 \u00B0C, where it is no solid"},
      // Ice kept below its melting point: the word alone.
      {"50.0 g of ice at -20.0 \u00B0C is warmed to -5.0 \u00B0C. c = 2.09 J/(g\u00B7\u00B0C). How much heat is absorbed?",
       "the question says 'ice', and this capability assumes no phase change"},
  };
  for (const QuotedDoubt& c : refused) expect_quoted_doubt(c);
  // Refused, whichever reading's doubt the message gives.
  for (const char* question :
       {"The volume of a gas at 1.00 atm shrinks from 2.0 L to 3.0 L at constant temperature. What is the final pressure?",
        "The pressure of a gas in 2.0 L falls from 1.0 atm to 2.0 atm at constant temperature. What is the final volume?",
        "When Ka for a second acid is 1.0e-6, calculate the pH of a 0.10 mol/L HF solution."})
    EXPECT_EQ(text_of(ask(question), "outcome"), "NEEDS_INPUT") << question;
}

// Plain questions whose every value is stated read as they mean: a degree Celsius in a compound unit,
// a count written with its input's meaning, a standard potential, the ammonium ion's constant, the
// salt's acid by formula, concentrations of species in brackets, units spelled out, masses of a
// solution, an acid the lists lack with its own constant.
TEST(AskProbe, PlainQuestionsOfTheirCapabilitiesAreRead) {
  const Answered answered[] = {
      {"How much heat is needed to warm 200 g of water from 25.0 \u00B0C to 75.0 \u00B0C? c = 4.184 J/(g\u00B7\u00B0C)",
       "calorimetry_heat", "q", 41840.0},
      {"50.0 g of water is warmed from 20.0 \u00B0C to 80.0 \u00B0C (c = 4.184 J/(g\u00B7\u00B0C)). How much heat does "
       "it absorb?",
       "calorimetry_heat", "q", 12552.000000000002},
      {"What is the pH of 0.0050 M Ca(OH)2, which releases 2 hydroxide ions per formula unit?", "ph_strong_base", "pH",
       12.00000000004343},
      {"A cell has E\u00B0 = 0.80 V and n = 1. What is \u0394G\u00B0?", "delta_g_from_cell_potential", "dG",
       -77188.26569864801},
      {"What is the pH of a buffer that is 0.10 M NH3 and 0.10 M NH4Cl? Ka of NH4+ = 5.6e-10.", "buffer_ph", "pH",
       9.2518119729938},
      {"Find the pH of 0.050 M sodium acetate (Ka of CH3COOH = 1.8e-05).", "ph_salt_of_weak_acid", "pH",
       8.721904031581921},
      {"What is the pH of a buffer with [HA] = 0.20 M, [A-] = 0.10 M and Ka = 1.8e-5?", "buffer_ph", "pH",
       4.443697499232712},
      {"A first-order reaction has k = 0.020 s^-1 and A0 = 0.50 M. What is the concentration after 5.0 minutes?",
       "first_order_concentration", "A", 1.2393760883331792},
      {"Dissolving 2.00 g of a nonelectrolyte (i = 1) in 100. g of water lowers its freezing point by 0.40 K (Kf = 1.86 "
       "K\u00B7kg/mol). What is the molar mass?",
       "molar_mass_from_freezing_point", "M", 0.09299999999999999},
      {"What is the pH of 0.10 M sorbic acid (Ka = 1.7e-5)?", "ph_weak_acid", "pH", 2.887606771584987},
      {"What is the pH of 0.10 M periodic acid (Ka = 2.3e-2)?", "ph_weak_acid", "pH", 1.4223032033233178},
      {"A gas occupies 1.00 L at 2.00 atm and 300 K. How many moles of gas are there?", "ideal_gas_moles", "n",
       0.08124397583136145},
  };
  for (const Answered& c : answered) expect_answered(c);
  // What the reader cannot read it says, and nothing untrue: no list where brackets name a species.
  for (const char* question : {"What is [OH-] in a solution whose pH is 3.20?",
                               "What is the pOH of a solution with [H3O+] = 1.0e-3 M?"}) {
    const Json result = ask(question);
    EXPECT_EQ(text_of(result, "message").find("a list that is not a list of numbers"), std::string::npos)
        << question << "\n" << result.dump();
  }
  // An acid the lists lack has no strength but for the pH of a weak acid of its own constant.
  const Json strong = ask("What is the pH of 0.10 M sorbic acid?");
  EXPECT_EQ(text_of(strong, "outcome"), "NEEDS_INPUT") << strong.dump();
}

// A salt, an acid or a constant the reader does not positively know agrees with no capability:
// each is refused with a doubt that says what it is, and only the salt of a polyprotic acid's last
// anion with that anion's own conjugate acid's constant is answered.
TEST(AskProbe, AcidBaseQuestionsAreAnsweredOnlyOnPositiveEvidence) {
  const QuotedDoubt refused[] = {
      {"What is the pH of 0.10 M aluminum chloride? Ka = 1.4e-5.",
       "'aluminum chloride', a salt of a metal ion that is itself an acid"},
      {"What is the pH of 0.10 M zinc nitrate? Ka = 2.5e-10.", "'zinc nitrate', a salt of a metal ion"},
      {"What is the pH of 0.10 M AgNO3? Ka = 1.0e-5.", "'AgNO3', a salt of a metal ion"},
      {"What is the pH of 0.10 M sodium permanganate? Ka = 1.0e-5.", "'sodium permanganate', a salt whose ions"},
      {"What is the pH of 0.10 M potassium thiosulfate? Ka = 1.0e-5.", "'potassium thiosulfate', a salt whose ions"},
      {"What is the pH of 0.10 M Na2CO3? Ka of carbonic acid = 4.3e-7.",
       "'Na2CO3', a salt of the anion of a polyprotic acid"},
      {"What is the pH of 0.10 M Na3PO4? Ka of phosphoric acid = 7.5e-3.", "'Na3PO4', a salt of the anion"},
      {"What is the pH of 0.10 M Na2HPO4? Ka of phosphoric acid = 7.5e-3.", "'Na2HPO4', a salt of a hydrogen anion"},
      {"What is the pH of 0.10 M NaHS? Ka1 = 9.1e-08 and Ka2 = 1.2e-13.", "'NaHS', a salt of a hydrogen anion"},
      {"What is the pH of 0.10 M NaHSO4? Ka = 1.2e-2.", "'NaHSO4', a salt of a hydrogen anion"},
      {"What is the pH of 0.10 M sodium bicarbonate? Ka = 4.3e-7.", "'sodium bicarbonate', a salt of a hydrogen"},
      {"What is the pH of 0.10 M potassium hydrogen phthalate? Ka = 3.9e-6.", "a salt of a hydrogen anion"},
      {"What is the pH of 0.10 M sodium oxalate? Ka = 5.4e-2.", "'sodium oxalate', a salt of the anion"},
      {"What is the pH of a 0.10 M periodic acid solution?", "'periodic acid', an acid this reader does not know"},
      {"What is the pH of a 0.10 M iodous acid solution?", "'iodous acid', an acid this reader does not know"},
      {"What is the pH of 0.10 M ammonia? Kb for methylamine is 4.4e-4.",
       "the question gives a constant of 'methylamine', not of 'ammonia'"},
      {"What is the pH of 0.10 M ammonia? Kb of ethylamine is 5.6e-4.", "a constant of 'ethylamine', not of 'ammonia'"},
      {"What is the pH of 0.10 M ammonia? Kb of quinoline is 6.3e-10.",
       "the question gives a constant of 'quinoline', which this reader does not know"},
      {"What is the pH of 0.45 M tetramethylammonium acetate? Ka of acetic acid = 1.8e-5.",
       "'tetramethylammonium acetate', a salt whose ions this reader does not know"},
      {"What is the pH of 0.10 M ammonia? Methylamine has Kb = 4.4e-4.",
       "the question gives a constant of 'Methylamine', not of 'ammonia'"},
  };
  for (const QuotedDoubt& c : refused) expect_quoted_doubt(c);
  // The constant of carbonate's own conjugate acid (HCO3-, the second of carbonic acid) makes its
  // salt a basic one; CPython's value.
  const Json carbonate = ask("What is the pH of 0.10 M Na2CO3? Ka2 of carbonic acid = 4.7e-11.");
  ASSERT_EQ(text_of(carbonate, "outcome"), "SOLVED") << carbonate.dump();
  EXPECT_EQ(text_of(carbonate, "capability"), "ph_salt_of_weak_acid");
  EXPECT_NEAR(*asked_value(carbonate, "pH"), 11.65393570356914, 1e-9);
}

// A number whose rest is not read, a process whose values go the other way on every path, and a
// number in a clause the reader doubts: each is refused with a doubt that quotes its words, and no
// value is placed from it.
TEST(AskProbe, NumbersTheReaderDoubtsAreNeverPlaced) {
  struct Case {
    std::string question;
    std::string doubt;
    std::string unplaced;  // an input that holds no value, or empty
  };
  const Case cases[] = {
      // Digits of another script, or a power of ten not read, cut a number.
      {"The mole fraction of O2 in air is 0.2\uFF11. What is its partial pressure at a total pressure of 1.00 atm?",
       "the character '\uFF11' after 0.2 is not read as a digit", "x"},
      {"What is the pH of a 0.10 M solution of a weak acid with Ka = 2.1e-4\uFF15?",
       "the character '\uFF15' after 2.1e-4 is not read as a digit", "Ka"},
      {"What is the pH of a 0.10 M solution of a weak acid with Ka = 2.1e-4\u2085?",
       "the character '\u2085' after 2.1e-4 is not read as a digit", "Ka"},
      {"What is the pH of a 0.10 M solution of a weak acid with Ka = 2.1e-4\u00BD?",
       "the character '\u00BD' after 2.1e-4 is not read as a digit", "Ka"},
      {"What is the pH of a 0.10 M solution of a weak acid with Ka = 1.8 x 10^-5.5?",
       "the power of ten in '1.8 x 10^-5.5' is not read", "Ka"},
      {"What is the pH of a 0.10 M solution of a weak acid with Ka = 1.8 x 10-5?",
       "the power of ten in '1.8 x 10-5' is not read", "Ka"},
      // A documented question's wording whose verb goes against its values.
      {"A gas occupies 2.00 L at 1.00 atm. What is its volume when compressed to 0.500 atm at constant temperature?",
       "the question says 'compressed', but the values it gives of the pressure go the other way", ""},
      {"A rigid steel tank holds gas at 150.0 kPa and 300.0 K. The tank is warmed to 200.0 K. What is the final "
       "pressure?",
       "the question says 'warmed', but the values it gives of the temperature go the other way", ""},
      {"A sealed can holds a gas at 2.20 atm and 25.0 \u00B0C. What is the pressure inside when the can is heated to "
       "-45.0 \u00B0C?",
       "the question says 'heated', but the values it gives of the temperature go the other way", ""},
      {"How much heat is released when 200 g of iron (c = 0.449 J/(g\u00B7K)) cools from 300 K to 400 K?",
       "the question says 'cools', but the values it gives of the temperature go the other way", ""},
      // A number in a clause the reader quotes, or of an expression, is not placed.
      {"P1 = 2.0 atm -- sorry, 2.5 atm, V1 = 6.0 L and P2 = 3.0 atm. What is the final volume?",
       "the reader does not know what 'P1 = 2.0 atm -- sorry' says about the values", "P1"},
      {"A 5.0 L flask at 300 K is filled with gas to 80% of 2.0 atm. How many moles does it hold?",
       "the question gives a fraction of another value ('80% of 2.0 atm'), not a value", "P"},
      {"I = 2.00 A, t = 1.0 h and 30 min, n = 2 and M = 63.5 g/mol. What mass of copper is deposited?",
       "the question gives t as two values ('1.0 h and 30 min'), not one; give t", "t"},
  };
  for (const Case& c : cases) {
    const Json result = ask(c.question);
    EXPECT_EQ(text_of(result, "outcome"), "NEEDS_INPUT") << c.question << "\n" << result.dump();
    EXPECT_NE(text_of(result, "message").find(c.doubt), std::string::npos) << c.question << "\n" << result.dump();
    if (!c.unplaced.empty()) {
      EXPECT_EQ(result.find("inputs")->find(c.unplaced), nullptr) << c.question << "\n" << result.dump();
    }
  }
  // The power of ten in parentheses is read with its sign.
  const Json parenthesised = ask("What is the pH of a 0.10 M solution of a weak acid with Ka = 1.8 x 10^(-5)?");
  ASSERT_EQ(text_of(parenthesised, "outcome"), "SOLVED") << parenthesised.dump();
  EXPECT_NEAR(*asked_value(parenthesised, "pH"), 2.8752770603192666, 1e-9);
}

// Wordings that read as they mean: conditions in words, verbs of the capability's own process, a
// titrant named by formula.
TEST(AskProbe, PhrasingsThatMeanTheCapabilitysOwnProcessAreRead) {
  const Answered answered[] = {
      {"A gas at 2.0 atm occupies 3.0 L. It is compressed to 1.5 L with no change in temperature. What is its "
       "pressure?",
       "boyle_final_pressure", "P2", 405300.0},
      {"A gas at 2.0 atm occupies 3.0 L. It is compressed to 1.5 L with no change in its temperature. What is its "
       "pressure?",
       "boyle_final_pressure", "P2", 405300.0},
      {"A gas at 1.0 atm occupies 6.0 L at constant temperature. It is squeezed to 2.0 L. What is its pressure?",
       "boyle_final_pressure", "P2", 303975.0},
      {"A gas at 3.0 atm occupies 2.0 L at constant temperature. It is allowed to expand to 6.0 L. What is its "
       "pressure?",
       "boyle_final_pressure", "P2", 101325.0},
      {"A 25.0 mL sample of 2.0 M HCl is topped up with water to 100.0 mL. What is the final concentration?",
       "dilution_final_concentration", "c2", 500.0},
      {"25.0 mL of 0.100 M acetic acid (Ka = 1.8e-5) is titrated with 0.100 M KOH. What is the pH after 10.0 mL of "
       "KOH has been added?",
       "titration_ph_weak_acid_strong_base", "pH", 4.569319058418336},
  };
  for (const Answered& c : answered) expect_answered(c);
  // A formula's own count is no value: the hydroxide ions of the named base are its count.
  expect_answered({"What is the pH of 0.020 M Ba(OH)2?", "ph_strong_base", "pH", 12.602059991327963});
}

// Words that state a value, name a formula or ask a result as they mean: a depression "lowers its
// freezing point by", the dot of a hydrate, electrons per ion, a solution of a known acid with its
// constant in parentheses, a verb of the asked result and a container described by its volume, and
// "the molarity". Each is read, and its look-alikes are refused with a doubt that says what they are.
TEST(AskProbe, WordsThatStateAValueOrAskAResultAreReadAsTheyMean) {
  const Answered answered[] = {
      {"m_solute = 2.00 g, m_solvent = 100 g, K = 1.86 K*kg/mol and i = 1; the solution lowers its freezing point "
       "by 0.40 K. What is the molar mass M?",
       "molar_mass_from_freezing_point", "M", 0.09299999999999999},
      {"What is the molar mass of CuSO4\u00B75H2O?", "molar_mass", "M", 0.24968400000000002},
      {"What is the pH of 0.10 M CH3COONa\u00B73H2O? Ka = 1.8e-5.", "ph_salt_of_weak_acid", "pH", 8.872386649603866},
      {"A current of 0.750 A flows for 600. s through a solution of gold ions (metal = Au, n = 3 electrons per "
       "ion). What mass of gold is deposited?",
       "electrolysis_mass", "m", 0.00030621286520774875},
      {"What is the pH of a 0.10 M HCN solution (Ka = 4.9e-10)?", "ph_weak_acid", "pH", 5.154872844398364},
      {"100. g of zinc is warmed from 27 \u00B0C to 40.0 \u00B0C; its specific heat is 0.388 J/(g\u00B7K). How much "
       "heat does it absorb?",
       "calorimetry_heat", "q", 504.40000000000003},
      {"A 2.0 L balloon holds helium at 1.0 atm and 298 K. How many moles of helium does it hold?", "ideal_gas_moles",
       "n", 0.08178923741412227},
      {"formula = KCl, m = 20.0 g and V = 250. mL. What is the molarity?", "molarity_from_mass", "c",
       1073.090904213223},
  };
  for (const Answered& c : answered) expect_answered(c);
  const Json lowered = ask(answered[0].question);
  EXPECT_EQ(text_of(*lowered.find("inputs"), "dT"), "0.40 K") << lowered.dump();

  struct Refused {
    const char* question;
    const char* doubt;   // what the message says
    const char* untrue;  // what it must not say
  };
  const std::string colligative = "m_solute = 2.00 g, m_solvent = 100 g, K = 1.86 K*kg/mol and i = 1; the solution ";
  const std::string boiling = colligative + "lowers its boiling point by 0.40 K. What is the molar mass M?";
  const std::string raised = colligative + "raises its freezing point by 0.40 K. What is the molar mass M?";
  const std::string gold = "A current of 0.750 A flows for 600. s through a solution of gold ions (metal = Au, n = 3 ";
  const std::string chloride = gold + "electrons per chloride ion). What mass of gold is deposited?";
  const std::string halftime = gold + "electrons per ion for half the time). What mass of gold is deposited?";
  const Refused refused[] = {
      // Another quantity lowered, or the freezing point raised, is no depression.
      {boiling.c_str(), "the question gives a change ('lowers its boiling point by 0.40 K'), not a value", "change of dT"},
      {raised.c_str(), "'raises its freezing point by 0.40 K'", "plainly"},
      // A hydrate of a known salt is that salt; any other part after the dot leaves it unknown.
      {"What is the pH of 0.10 M NaCl\u00B7NH3? Ka = 1.8e-5.", "'NaCl\u00B7NH3', a substance this reader does not know",
       "expression"},
      {"What is the pH of 0.10 M AlCl3\u00B76H2O? Ka = 1.4e-5.", "a salt of a metal ion that is itself an acid",
       "expression"},
      {"How many moles of CoCl2\u00B76H2O are in 25.0 g?", "", "expression"},
      // A number with a dot between digits is still no value.
      {"What is the mass of 2\u00B750 mol of NaCl?", "the question gives an expression", ""},
      // Electrons per another ion, or for part of the time, are no n.
      {chloride.c_str(), "which makes n a multiple or a sum of values", ""},
      {halftime.c_str(), "the question does not plainly state the value of n", ""},
      // The asked verb with more words after it.
      {"100. g of zinc is warmed from 27 \u00B0C to 40.0 \u00B0C; its specific heat is 0.388 J/(g\u00B7K). How much "
       "heat does it absorb per gram?",
       "'How much heat does it absorb per gram'", ""},
      // A container described by its volume names no change, in a law of two states too.
      {"A 2.0 L balloon holds neon at 0.500 atm. What is its volume at 1.00 atm?", "", "changes a stated value"},
      // "The molarity" names the molar result; the formula is what the reader still lacks.
      {"20.0 g of KCl is dissolved in water to make 250. mL of solution. What is the molarity?", "",
       "'molar' one"},
  };
  for (const Refused& c : refused) {
    const Json result = ask(c.question);
    EXPECT_EQ(text_of(result, "outcome"), "NEEDS_INPUT") << c.question << "\n" << result.dump();
    const std::string message = text_of(result, "message");
    EXPECT_NE(message.find(c.doubt), std::string::npos) << c.question << "\n" << result.dump();
    if (*c.untrue) {
      EXPECT_EQ(message.find(c.untrue), std::string::npos) << c.question << "\n" << result.dump();
    }
  }
  EXPECT_EQ(ask(raised).find("inputs")->find("dT"), nullptr);
}

// Doubts say what the question does: "to make 250 mL" states a volume, a heat capability's own
// process changes no c, and "raised by 60 K" is a change, which the reasons give that kind.
TEST(AskProbe, DoubtsOfVolumesMadeAndProcessesAreTrue) {
  const std::pair<const char*, const char*> cases[] = {
      {"What volume of 16 M HCl is needed to make 2.0 L of 0.16 M HCl?", "make 2.0 L"},
      {"37.3 g of CaCl2 is dissolved in water to make 250. mL of solution. What is the molarity?", "make 250"},
      {"A 402 g piece of copper with specific heat 0.385 J/(g\u00B7K) changes temperature from 319 \u00B0C to 180 "
       "\u00B0C. How much heat is released?",
       "a change of c"},
  };
  for (const auto& [question, untrue] : cases) {
    const Json result = ask(question);
    EXPECT_EQ(text_of(result, "message").find(untrue), std::string::npos) << question << "\n" << result.dump();
  }
  const Json made = ask("37.3 g of CaCl2 is dissolved in water to make 250. mL of solution. What is the molarity?");
  EXPECT_EQ(text_of(*made.find("inputs"), "V"), "250 mL") << made.dump();
}

// A mixture of two substances made up to another volume, concentrated, poured into water, diluted by
// a factor or given a second, other portion is refused with a doubt that says what the question does
// and that the capability does not take it, never that the question does not say whose the volume is;
// the volumes of what a capability of concentrations mixes, and a gas law's liquid, likewise.
TEST(AskProbe, AMixtureMadeUpOrAddedToAgainIsRefusedWithWhatTheQuestionDoes) {
  const std::string mixed = "40.0 mL of 0.100 M NaOH is added to 50.0 mL of 0.100 M HCl";
  const std::pair<std::string, const char*> cases[] = {
      {mixed + " and the volume is brought to 200.0 mL. What is the pH?",
       "the question brings the mixture to 200.0 mL, which this capability does not take"},
      {mixed + ", and water is added until the total volume reaches 150.0 mL. What is the pH?",
       "the question dilutes the mixture to 150.0 mL, which this capability does not take"},
      {mixed + ". The solution is then boiled down to 45.0 mL. What is its pH?",
       "the question concentrates the mixture to 45.0 mL, which this capability does not take"},
      {mixed + ", then 100.0 mL of distilled water is poured in. What is the pH?",
       "the question adds 100.0 mL of water to the mixture, which this capability does not take"},
      {mixed + "; later 20.0 mL extra of the HCl is added. What is the pH now?",
       "the question adds 20.0 mL more, which this capability does not take"},
      {mixed + ". The mixture is then diluted by a factor of 5. What is the pH?",
       "the question dilutes the mixture ('by a factor of 5'), which this capability does not take"},
      {mixed + ", and the solution is then concentrated to half its volume. What is the pH?",
       "the question concentrates a solution ('the solution is then concentrated to half its volume'), which this "
       "capability does not take"},
      {mixed + ", and then 10.0 mL of 0.200 M NaOH is added. What is the pH?",
       "the question gives more than one value of c_b ('0.200 M'), and this capability takes one"},
      {"A buffer of 0.10 M HX and 0.20 M NaX is diluted tenfold with water. Ka of HX = 4.0e-6. What is the pH?",
       "the question dilutes the mixture ('diluted'), which this capability does not take"},
      {"What is the pH of the solution obtained when 10.0 mL of 0.50 M HCl is mixed with 40.0 mL of water?",
       "the question adds 40.0 mL of water to the mixture, which this capability does not take"},
      {"25.0 mL of 0.20 M HA and 75.0 mL of 0.10 M NaA are mixed (Ka of HA = 1.0e-5). What is the pH?",
       "the question gives the volumes 25.0 mL and 75.0 mL of what it mixes, so the concentrations it gives are not "
       "the mixture's"},
      {"What volume does 1.00 mol of liquid water occupy at 25 \u00B0C and 1.00 atm?",
       "the question says 'liquid water', and this capability takes a gas"},
      {"What is the density of water at 4 \u00B0C?", "the question has water at 4 \u00B0C, where it is no gas"},
  };
  for (const auto& [question, doubt] : cases) {
    const Json result = ask(question);
    EXPECT_EQ(text_of(result, "outcome"), "NEEDS_INPUT") << question << "\n" << result.dump();
    EXPECT_NE(text_of(result, "message").find(doubt), std::string::npos) << question << "\n" << text_of(result, "message");
    EXPECT_EQ(text_of(result, "message").find("does not say whose"), std::string::npos) << question;
  }
}

// A gas law reads no liquid the question writes at a temperature where it is one ("water at 80.0 °C"),
// placed on an input or not: two bodies of water mixed are no gas's final temperature. The temperature
// is the one written after the liquid's name, not another body's (the copper's 95.0 °C), and a water
// bath's temperature makes no gas beside it a liquid.
TEST(AskProbe, AGasLawReadsNoLiquidWrittenAtATemperatureItDoesNotPlace) {
  struct Case {
    std::string question;
    std::string doubt;  // empty: no liquid's doubt
  };
  const Case cases[] = {
      {"What is the final temperature when 50.0 g of water at 80.0 \u00B0C is mixed with 50.0 g of water at 20.0 \u00B0C?",
       "the question has water at 80.0 \u00B0C, where it is no gas"},
      {"When 25.0 g of copper at 95.0 \u00B0C is dropped into 100. g of water at 20.0 \u00B0C (c = 4.184 J/g\u00B0C), what "
       "is the final temperature?",
       "the question has water at 20.0 \u00B0C, where it is no gas"},
      {"A syringe contains 100 mL of air at 300 K. The tip is sealed and the syringe is placed in a water bath at 373 K. "
       "Assuming the plunger moves freely and the pressure is constant, what is the final volume?",
       ""},
      {"A 1.0 L balloon at 600 K is placed beside a water bath at 365 K. At constant pressure, what is its volume at 340 K?",
       ""},
  };
  for (const Case& c : cases) {
    const Json result = ask(c.question);
    const std::string message = text_of(result, "message");
    if (c.doubt.empty()) {
      EXPECT_EQ(message.find("where it is no gas"), std::string::npos) << c.question << "\n" << message;
    } else {
      EXPECT_EQ(text_of(result, "outcome"), "NEEDS_INPUT") << c.question;
      EXPECT_NE(message.find(c.doubt), std::string::npos) << c.question << "\n" << message;
    }
  }
}

// A generic acid's salt with the acid's own constant, the acid beside its salt, an ammonium salt with
// the ammonium ion's constant, a temperature in °F (a difference of them without the offset) and a
// molality written "m" are read; the salt with another acid's constant is not. Values are CPython's.
TEST(AskProbe, GenericSaltsAmmoniumFahrenheitAndMolalUnitsAreRead) {
  const Answered answered[] = {
      {"What is the pH of a 0.10 M solution of the salt NaA? Ka of HA = 1.0e-5.", "ph_salt_of_weak_acid", "pH",
       9.000000002171364},
      {"What is the pH of a buffer that is 0.10 M HA and 0.20 M NaA? Ka of HA = 1.0e-5.", "buffer_ph", "pH",
       5.301029995663981},
      {"What is the pH of 0.10 M NH4Cl if Ka for NH4+ is 5.6e-10?", "ph_weak_acid", "pH", 5.125883459125315},
      {"What is the volume of 1.50 mol of an ideal gas at 68 \u00B0F and 1.00 atm?", "ideal_gas_volume", "V",
       0.03608267529994999},
      {"Dissolving 0.850 g of a nonelectrolyte (i = 1.0) in 200. g of water lowers its freezing point by 0.72 \u00B0F "
       "(Kf = 1.86 K\u00B7kg/mol). What is the molar mass of the solute?",
       "molar_mass_from_freezing_point", "M", 0.0197625},
      {"What is the boiling point elevation of a 0.40 m glucose solution in water? K = 0.512 \u00B0C/m, i = 1.",
       "boiling_point_elevation", "dT", 0.2048},
  };
  for (const Answered& c : answered) expect_answered(c);
  const QuotedDoubt refused[] = {
      {"What is the pH of 0.10 M NaZ if Ka of HA is 2.0e-5?", "the question names 'NaZ', a salt"},
      {"Find the pH of a 0.25 M solution of the conjugate acid of B, if B has Kb = 5.0e-5.", "conjugate acid of B"},
  };
  for (const QuotedDoubt& c : refused) expect_quoted_doubt(c);
}

// A transition written as two levels of one symbol gives both, the higher the upper whichever way the
// electron goes; one level twice, or more than one transition, gives neither. "Raise the temperature of
// ... from ... to ..." is the warming itself. A lone acid diluted is no titration, and a solution in a
// bottle no gas.
TEST(AskProbe, LevelsWarmingAndLoneSolutionsAreReadAsTheQuestionSays) {
  const std::pair<std::string, std::string> levels[] = {
      {"What is the energy of the photon emitted when an electron in a hydrogen atom falls from n = 3 to n = 2?",
       "{\"n_upper\":3,\"n_lower\":2}"},
      {"What wavelength of light does a hydrogen atom emit when its electron falls from the n = 5 level to the n = 2 "
       "level?",
       "{\"n_upper\":5,\"n_lower\":2}"},
      {"What is the wavelength of the photon a hydrogen atom absorbs when its electron is excited from n = 2 to n = 4?",
       "{\"n_upper\":4,\"n_lower\":2}"},
      {"What wavelength of light does a hydrogen atom emit when its electron moves between the n = 3 and n = 1 levels?",
       "{\"n_upper\":3,\"n_lower\":1}"},
      {"A hydrogen atom's electron falls from n = 3 to n = 3. What wavelength does it emit?", "{}"},
      {"What wavelength of light does a hydrogen atom emit when its electron falls from n = 3 to n = 2, then from n = 2 "
       "to n = 1?",
       "{}"},
  };
  for (const auto& [question, inputs] : levels) {
    const Json result = ask(question);
    EXPECT_EQ(text_of(result, "capability"), "hydrogen_transition_wavelength") << question;
    const Json* request = result.find("request");
    ASSERT_NE(request, nullptr) << question << "\n" << result.dump();
    EXPECT_EQ(text_of(*request, "inputs"), inputs) << question;
  }
  expect_answered({"How much heat is needed to raise the temperature of 250 g of water from 20.0 \u00B0C to 45.0 \u00B0C? "
                   "c = 4.184 J/(g\u00B7\u00B0C).",
                   "calorimetry_heat", "q", 26150.0});
  const Json warmed = ask("How much heat is needed to raise the temperature of 250 g of water from 20.0 \u00B0C to 45.0 \u00B0C?");
  EXPECT_EQ(text_of(*warmed.find("request"), "inputs"), "{\"m\":\"250 g\",\"T1\":\"20.0 \u00B0C\",\"T2\":\"45.0 \u00B0C\"}");
  EXPECT_EQ(text_of(warmed, "message").find("changes a stated value"), std::string::npos) << text_of(warmed, "message");
  const QuotedDoubt refused[] = {
      {"25.0 mL of 0.20 M HCl is diluted to 100.0 mL. What is the pH?",
       "the question names no base and no titration, and this capability titrates an acid with a base"},
      {"A 2.00 L bottle holds 0.750 L of 0.20 M HCl. How many moles of HCl are in the bottle?",
       "the question gives a solution's concentration (0.20 M) and no gas, and this capability takes a gas"},
  };
  for (const QuotedDoubt& c : refused) expect_quoted_doubt(c);
  // A titration the question names, or whose base it names, stays one.
  expect_answered({"25.0 mL of 0.10 M HCl is titrated with 0.10 M NaOH. What is the pH after 10.0 mL of base is added?",
                   "titration_ph_strong_acid_strong_base", "pH", 1.36797678529223});
}

TEST(AskProbe, HarmlessWordsAndTheChoiceOfCapability) {
  // Each question is solved by the capability named; one written with an opener, a person or a
  // request about the answer is answered as the plain one.
  struct Case {
    std::string question;
    std::string key;
    std::string plain;  // the same question without its harmless words, or empty
  };
  const Case cases[] = {
      {"Quick question: P1 = 100 torr at T1 = 300 K and P2 = 400 torr at T2 = 340 K. What is the enthalpy of "
       "vaporization?",
       "clausius_clapeyron_enthalpy",
       "P1 = 100 torr at T1 = 300 K and P2 = 400 torr at T2 = 340 K. What is the enthalpy of vaporization?"},
      {"In the lab, a student records V1 = 2.0 L, T1 = 300 K and T2 = 360 K. What is the final volume?",
       "charles_final_volume", "V1 = 2.0 L, T1 = 300 K and T2 = 360 K. What is the final volume?"},
      {"Hi, P1 = 2.00 atm, V1 = 2.50 L and V2 = 1.0 L at constant temperature. Find P2. Give your answer in kPa.",
       "boyle_final_pressure", "P1 = 2.00 atm, V1 = 2.50 L and V2 = 1.0 L at constant temperature. Find P2."},
      {"Problem 3: P1 = 1.0 atm, V1 = 4.0 L and P2 = 2.0 atm. Find the new volume to 3 significant figures. Thanks!",
       "boyle_final_volume", "P1 = 1.0 atm, V1 = 4.0 L and P2 = 2.0 atm. Find the final volume."},
      {"Hypochlorous acid has Ka = 3.0e-8. A solution of it has a concentration of 0.050 mol/L. What percent of the "
       "acid is ionized?",
       "ph_weak_acid", ""},
      {"A weak monoprotic acid solution has a concentration of 0.100 mol/L and a measured pH of 2.85. What is the acid "
       "dissociation constant?",
       "ka_from_ph", ""},
      {"c1 = 2.0 M, V1 = 50 mL, and water is added to make V2 = 250 mL. What is the final concentration?",
       "dilution_final_concentration", "c1 = 2.0 M, V1 = 50 mL and V2 = 250 mL. What is the final concentration?"},
      {"V1 = 2.0 L. The gas is heated from T1 = 300 K to T2 = 360 K at constant pressure. Find the final volume.",
       "charles_final_volume", "V1 = 2.0 L, T1 = 300 K, T2 = 360 K at constant pressure. Find the final volume."},
      // A condition that contradicts a rival removes it; a capability that gives the asked quantity
      // is chosen over one that takes it.
      {"P1 = 2.00 atm, V1 = 2.50 L and V2 = 1.0 L at constant temperature. Find P2.", "boyle_final_pressure", ""},
      {"What is the pH of 0.10 M acetic acid, Ka = 1.8e-5?", "ph_weak_acid", ""},
      {"Ka = 1.8e-5, c = 0.10 M. Find the pH of the weak acid solution.", "ph_weak_acid", ""},
      {"Problem 3: Acetic acid has Ka = 1.8e-5. What is the pH of a 0.10 M solution of it?", "ph_weak_acid",
       "Acetic acid has Ka = 1.8e-5. What is the pH of a 0.10 M solution of it?"},
      {"What is the pH of a 0.10 M solution of a weak acid with Ka = 1.8e-5?", "ph_weak_acid", ""},
      // Values without symbols, placed by their units and the order of their states.
      {"Quick question: A gas occupies 2.0 L at 1.0 atm. What is its volume at 2.5 atm at constant temperature?",
       "boyle_final_volume", "A gas occupies 2.0 L at 1.0 atm. What is its volume at 2.5 atm at constant temperature?"},
      {"A 2.0 L flask holds gas at 300 K. What is its volume at 450 K at constant pressure?", "charles_final_volume",
       ""},
      {"P1 = 1.0 atm, V1 = 2.0 L, and the plunger is pulled out to V2 = 6.0 L isothermally. What is the final pressure? "
       "Thanks!",
       "boyle_final_pressure", "P1 = 1.0 atm, V1 = 2.0 L and V2 = 6.0 L isothermally. What is the final pressure?"},
      {"Hi, please help: Two first-order steps run in series, A -> B -> C, with k1 = 0.050 s^-1 and k2 = 0.020 s^-1. "
       "Only A is present at the start, at an initial concentration of 0.80 mol/L. Determine the concentration of the "
       "intermediate B at t = 30 s.",
       "consecutive_first_order",
       "A -> B -> C, with k1 = 0.050 s^-1 and k2 = 0.020 s^-1 and A0 = 0.80 mol/L. Determine the concentration of the "
       "intermediate B at t = 30 s."},
      {"A first-order reaction with k = 0.010 s^-1 starts at 0.50 M. What is the concentration after 60 s?",
       "first_order_concentration", ""},
      {"A gas at 4.0 atm occupies 3.5 L. Next, its volume is 12.5 L at constant temperature. What is the pressure then?",
       "boyle_final_pressure", ""},
  };
  for (const Case& c : cases) {
    const Json result = ask(c.question);
    EXPECT_EQ(text_of(result, "outcome"), "SOLVED") << c.question << "\n" << result.dump();
    EXPECT_EQ(text_of(result, "capability"), c.key) << c.question;
    if (c.plain.empty()) continue;
    const Json plain = ask(c.plain);
    EXPECT_TRUE(solved_as_twin(result, plain)) << c.question;
    EXPECT_EQ(text_of(*result.find("answer"), "values"), text_of(*plain.find("answer"), "values")) << c.question;
  }
  // Process words that lead to no value, and words of a change class beside harmless ones, still ask.
  const std::string refused[] = {
      "c1 = 2.0 M, V1 = 50 mL, and 200 mL of water is added. What is the final concentration?",
      "A student records V1 = 2.0 L, T1 = 300 K and T2 = 360 K, and then the pressure is doubled. What is the final "
      "volume?",
      "Quick question: V1 = 2.0 L, T1 = 300 K, T2 = 360 K at constant temperature. What is the final volume?",
      "P1 = 1.0 atm, V1 = 2.0 L, and the piston is pulled out. What is the final pressure if V2 = 6.0 L?",
      "Three first-order steps run in series, A -> B -> C -> D, with k1 = 0.050 s^-1 and k2 = 0.020 s^-1. What is "
      "the concentration of B at t = 30 s?",
  };
  for (const std::string& q : refused) EXPECT_EQ(text_of(ask(q), "outcome"), "NEEDS_INPUT") << q;
}

TEST(AskProbe, AClauseThatChangesAValueOrBreaksAConditionIsQuoted) {
  const auto says = [](const std::string& words) {
    return "the question says '" + words + "', which changes a stated value or the conditions";
  };
  const auto holds = [](const std::string& kind, const std::string& words) {
    return "the question holds the " + kind + " constant ('" + words + "'), which this capability changes";
  };
  // No word of a change class stands there: the reader says only that it does not know the words.
  const auto unknown = [](const std::string& words) {
    return "the reader does not know what '" + words + "' says about the values";
  };
  const std::string charles = "V1 = 2.0 L, T1 = 300 K, T2 = 360 K";
  const QuotedDoubt cases[] = {
      {"P1 = 1.0 atm, V1 = 4.0 L, P2 = 2.0 atm, and then the pressure is doubled again at constant temperature. Find "
       "the final volume.",
       says("the pressure is doubled again at constant temperature")},
      {"n = 2.0 mol, V = 10.0 L, T = 300 K, but half of the gas leaks out. What is the pressure?",
       says("half of the gas leaks out")},
      {"A0 = 0.8 M and k = 0.015 s^-1, and k doubles when a catalyst is added. What is the concentration after t = 60 "
       "s?",
       says("k doubles")},
      {"c1 = 2.0 mol/L, V1 = 50 mL, V2 = 250 mL, and the result is mixed with an equal volume of water. What is the "
       "final concentration?",
       unknown("the result is mixed with an equal volume of water")},
      {charles + ", and the pressure is halved. Find the final volume.", says("the pressure is halved")},
      {charles + " while some of the gas escapes. Find the final volume.", says("some of the gas escapes")},
      {charles + " at constant temperature. Find the final volume.", holds("temperature", "constant temperature")},
      {charles + " in a sealed rigid steel can. Find the final volume.", holds("volume", "rigid steel")},
      {"P1 = 1.0 atm, V1 = 4.0 L, P2 = 2.0 atm (gauge). Find the final volume.", says("gauge")},
      {"dH = 92.2 kJ/mol, exothermic, dS = -198.7 J/mol/K, T = 298 K. What is the Gibbs energy change?",
       says("exothermic")},
      {"Combustion releases dH = 890 kJ/mol, dS = -242 J/mol/K, T = 298 K. What is the Gibbs energy change?",
       says("Combustion releases dH = 890 kJ/mol")},
      {"E = 0.44 V, n = 2, for the non-spontaneous direction. What is the Gibbs energy change?",
       unknown("for the non-spontaneous direction")},
  };
  for (const QuotedDoubt& c : cases) expect_quoted_doubt(c);
  // The same questions with the clause that agrees, or changes nothing, are answered.
  for (const std::string& question :
       {charles + " at constant pressure. Find the final volume.",
        std::string("A sample of helium at P1 = 1.0 atm occupies V1 = 4.0 L in a sealed syringe. The pressure is raised to P2 = 2.0 "
        "atm at constant temperature. Find the final volume.")}) {
    const Json result = ask(question);
    EXPECT_EQ(text_of(result, "outcome"), "SOLVED") << question << "\n" << result.dump();
  }
}

TEST(AskProbe, ValuesNamedAgainstTheirSymbolsStateTiedOrDescribedAsOtherQuantitiesAreNeverSolved) {
  // reader_states.jsonl, written blind: a state named against the symbol ("T1 = 300 K is the final
  // temperature"), symbols of two states tied in one clause ("k1 = 1.0e-3 at T2 = 320 K"), a
  // description that makes a value another quantity ("V2 = 200 mL of water"), a multiplier or sum
  // ("each", "per bottle") and the surroundings ("outside the flask"): no row is solved.
  expect_table_read("reader_states.jsonl", 250, false);
}

TEST(AskProbe, TheWordsOfAStateOrAQuantityOtherThanTheSymbolsAreQuoted) {
  const auto names = [](const std::string& words, const std::string& symbol, const std::string& state) {
    return "the question names '" + words + "' for " + symbol + ", a value of the " + state + " state";
  };
  const QuotedDoubt cases[] = {
      {"V1 = 2.0 L, T1 = 300 K is the final temperature and T2 = 360 K is the initial temperature. What is the final "
       "volume?",
       names("the final temperature", "T1", "first")},
      {"V1 = 2.0 L, T1 = 300 K is the final temperature and T2 = 360 K is the initial temperature. What is the final "
       "volume?",
       names("the initial temperature", "T2", "second")},
      {"P1 = 2.0 atm, V1 = 3.0 L, which is the final volume and V2 = 6.0 L, which was the starting volume. What is the "
       "final pressure?",
       names("the final volume", "V1", "first")},
      {"V1 = 2.0 L, T1 = 300 K is the second and T2 = 450 K is the first temperature. What is the final volume?",
       names("the second", "T1", "first")},
      {"m = 50.0 g, c = 4.18 J/(g*K), T1 = 44 °C is the final temperature and T2 = 22 °C is the initial temperature. "
       "What is q?",
       names("the final temperature", "T1", "first")},
      {"k1 = 1.0e-3 s^-1 at T2 = 320 K and k2 = 5.0e-3 s^-1 at T1 = 300 K. What is the activation energy?",
       "the question ties k1, a value of the first state, to T2, of the second ('k1 = 1.0e-3 s^-1 at T2 = 320 K')"},
      {"P1 = 23.8 torr at T2 = 298 K and P2 = 92.5 torr at T1 = 323 K. What is the enthalpy of vaporization?",
       "the question ties P1, a value of the first state, to T2, of the second ('P1 = 23.8 torr at T2 = 298 K')"},
      {"k1 = 1.0e-3 s^-1, k2 = 5.0e-3 s^-1, T1 = 300 K, T2 = 320 K, where k1 was measured at T2 and k2 at T1. What is "
       "the activation energy?",
       "the question ties k1, a value of the first state, to T2, of the second ('k1 was measured at T2')"},
      {"c1 = 2.0 M, V1 = 25 mL, V2 = 200 mL (the volume of water used). What is the final concentration?",
       "the question describes V2 as '(the volume of water used)', not as its final volume"},
      {"c1 = 2.0 M, V1 = 25 mL and V2 = 200 mL of water. What is the final concentration?",
       "the question describes V2 as 'of water', not as its final volume"},
      {"n = 0.25 mol each of water and ethanol. How many particles are there?",
       "the question says 'n = 0.25 mol each', which makes n a multiple or a sum of values"},
      {"n = 0.150 mol of gas is at T = 300 K; P = 2.0 atm outside the flask. What is the volume of the gas?",
       "the question states P of the surroundings ('P = 2.0 atm outside the flask'), not of what it asks about"},
      {"T1 = 340 K outside the tank. The gas in the tank is at P1 = 8.0 bar and is heated to T2 = 350 K. Find the final "
       "pressure.",
       "the question states T1 of the surroundings ('T1 = 340 K outside the tank'), not of what it asks about"},
  };
  for (const QuotedDoubt& c : cases) expect_quoted_doubt(c);
  // Words of the state a symbol names, its own pairs and a condition on the surroundings agree.
  for (const std::string question : {
           "V1 = 2.0 L, T1 = 300 K is the initial temperature and T2 = 360 K is the final temperature. What is the final "
           "volume?",
           "k1 = 1.0e-3 s^-1 at T1 = 300 K and k2 = 5.0e-3 s^-1 at T2 = 320 K. What is the activation energy?",
           "k1 = 1.0e-3 and k2 = 5.0e-3 at T1 = 300 K and T2 = 320 K. What is the activation energy?",
           "P1 = 1.0 atm, V1 = 4.0 L and P2 = 2.0 atm at a constant external temperature. Find the final volume."}) {
    const Json result = ask(question);
    EXPECT_EQ(text_of(result, "outcome"), "SOLVED") << question << "\n" << result.dump();
  }
}

TEST(AskProbe, DoubtsSayNothingUntrue) {
  struct Case {
    std::string question;
    std::string doubt;   // what the message says
    std::string untrue;  // what it must not say
  };
  const Case cases[] = {
      // An input's own symbol inside an expression is no foreign word.
      {"m = 50.0 g, c = 4.184 J/(g\u00B7K), T1 = 20.0 \u00B0C, T2 = T1 + 15.0 \u00B0C. How much heat is needed?",
       "the question gives T2 as an expression ('T1 + 15.0 \u00B0C'), not its value; give T2", "'t1'"},
      // The elevation is what the question asks for, not a change of the molality after it.
      {"Find the boiling point elevation of 0.30 mol/kg CaCl2 with i = 3 and K = 0.512 K kg/mol.", "",
       "gives a change of b"},
  };
  for (const Case& c : cases) {
    const Json result = ask(c.question);
    const std::string message = text_of(result, "message");
    EXPECT_NE(message.find(c.doubt), std::string::npos) << c.question << "\n" << message;
    EXPECT_EQ(message.find(c.untrue), std::string::npos) << c.question << "\n" << message;
  }
}

TEST(AskProbe, WordsThatDoNotPlainlyStateAValueAreQuoted) {
  const std::string gas = "V1 = 4.0 L, T1 = 300 K at constant pressure, and ";
  const QuotedDoubt cases[] = {
      {"V1 = 2.0 L, T1 = minus 10 \u00B0C, T2 = 50 \u00B0C. Find the final volume at constant pressure.",
       "the question does not plainly state the value of T1 ('T1 = minus 10 \u00B0C'); give T1"},
      {"V1 = 4.0 L, T1 = 300 K, T2 > 360 K. Find the final volume at constant pressure.",
       "the question does not plainly state the value of T2 ('T2 > 360 K'); give T2"},
      {gas + "the temperature is raised 60 K. Find the final volume.",
       "the question does not plainly state the value of T2 ('temperature is raised 60 K'); give T2"},
      {"P1 = 2.0 atm, V1 = 6.0 L at constant temperature, and the volume decrease is 2.0 L. Find the final pressure.",
       "the question does not plainly state the value of V2 ('volume decrease is 2.0 L'); give V2"},
      {"V1 = 4.0 L, T1 = 300 K, T2 = 300 K doubled. Find the final volume at constant pressure.",
       "the question does not plainly state the value of T2 ('300 K doubled'); give T2"},
      {"dH = 92.2 kJ/mol released, dS = -198.7 J/mol/K, T = 298 K. What is the Gibbs energy change?",
       "the question does not plainly state the value of dH ('92.2 kJ/mol released'); give dH"},
      {gas + "T2 = T1 plus 60 K. Find the final volume.",
       "the question gives T2 as an expression ('T1 plus 60 K'), not its value; give T2"},
      {gas + "the change in temperature is 60 K. Find the final volume.",
       "the question does not plainly state the value of T2 ('change in temperature is 60 K'); give T2"},
      {gas + "T2 = 330 K to 360 K. Find the final volume.",
       "the question does not plainly state the value of T2 ('330 K to 360 K'); give T2"},
      {"dH = 92.2 kJ/mol (endothermic), dS = -198.7 J/mol/K, T = 298 K. What is the Gibbs energy change?",
       "the question does not plainly state the value of dH ('92.2 kJ/mol (endothermic)'); give dH"},
  };
  for (const QuotedDoubt& c : cases) expect_quoted_doubt(c);
}

TEST(AskProbe, PlainStatementsOfAValueAreRead) {
  struct Case {
    std::string question;
    std::string symbol;
    std::string value;
  };
  const Case cases[] = {
      // A verb of change that leads to the value, a phrase of what the name belongs to, a place.
      {"V1 = 4.0 L, T1 = 300 K. The temperature is raised to 360 K. Find the final volume.", "T2", "360 K"},
      {"The mole fraction of O2 in air is 0.21. What is its partial pressure at a total pressure of 101.3 kPa?", "x",
       "0.21"},
      {"A liquid has a vapor pressure of 1.0 atm above the liquid at T1 = 350 K; dH = 40 kJ/mol and T2 = 360 K. What "
       "is the vapor pressure at T2?",
       "P1", "1.0 atm"},
      // A power of ten written out and a unit with a blank inside its parentheses are values.
      {"A buffer has c_acid = 0.20 M, c_base = 0.10 M and Ka = 6.8 \u00D7 10^-4. What is the pH of the buffer?", "Ka",
       "0.00068"},
      {"m = 50 g, c = 4.184 J/(g K), T1 = 20 \u00B0C and T2 = 45 \u00B0C. How much heat is needed to warm the water?",
       "c", "4.184 J/(g*K)"},
  };
  for (const Case& c : cases) {
    const Json result = ask(c.question);
    const Json* inputs = result.find("inputs");
    ASSERT_NE(inputs, nullptr) << c.question << "\n" << result.dump();
    const Json* value = inputs->find(c.symbol);
    ASSERT_NE(value, nullptr) << c.question << "\n" << result.dump();
    EXPECT_EQ(value->is_string() ? value->as_string() : value->dump(), c.value) << c.question;
  }
}

TEST(AskProbe, AnOutputAndItsTwinInCustomaryUnitsAreOneResult) {
  // "volume" names V and V_L alike; the plain output is the answer.
  struct Case {
    std::string question;
    std::string output;
    double value;
  };
  const Case cases[] = {
      {"What volume does an ideal gas occupy when n = 2.00 mol, P = 1.50 atm and T = 300 K?", "V", 0.03282294643238387},
      {"What is the pressure of an ideal gas with n = 0.500 mol, V = 8.00 L and T = 300 K?", "P", 155896.17409037324},
      {"What is the temperature of an ideal gas with n = 0.500 mol, V = 8.00 L and P = 1.75 atm?", "T", 341.2246984917181},
  };
  for (const Case& c : cases) {
    const Json result = ask(c.question);
    ASSERT_EQ(text_of(result, "outcome"), "SOLVED") << result.dump();
    EXPECT_EQ(text_of(result, "target"), c.output) << result.dump();
    const std::optional<double> value = asked_value(result, c.output);
    ASSERT_TRUE(value) << result.dump();
    EXPECT_NEAR(*value, c.value, std::fabs(c.value) * 1e-12) << c.question;
  }
}

TEST(AskProbe, SignsInEveryPrintedDashAreKeptAndOthersAreDoubted) {
  for (const char* dash : {"-", "\u2010", "\u2011", "\u2012", "\u2013", "\u2212", "\uFE63", "\uFF0D"}) {
    const Json result = ask(std::string("V1 = 2.0 L, T1 = ") + dash + "10 \u00B0C, T2 = 50 \u00B0C. Find the final volume.");
    EXPECT_EQ(text_of(result, "outcome"), "SOLVED") << dash;
    EXPECT_EQ(text_of(*result.find("inputs"), "T1"), "-10 \u00B0C") << dash;
  }
  // The em dash sets words apart: against a digit it is no minus.
  for (const char* sign : {"\u2796", "\u2014"})
    expect_quoted_doubt({std::string("V1 = 2.0 L, T1 = ") + sign + "10 \u00B0C, T2 = 50 \u00B0C. Find the final volume.",
                         std::string("the character '") + sign + "' before 10 is not read as a sign"});
}

TEST(AskProbe, UnitsOfRateConstantsAsStudentsWriteThem) {
  // "1/s", "/s" and "d^-1" are units; the 1 of "1/s" is no stated value.
  const std::string half_life = "What is the half-life of a first-order reaction with k = ";
  const std::string second = " A0 = 0.20 M and t = 30 s. What is the concentration of A for this second-order reaction?";
  struct Case {
    std::string question;
    std::string input;
    std::string read;
  };
  const Case cases[] = {
      {half_life + "0.050 1/s?", "k", "0.050 1/s"},
      {half_life + "0.050 /s?", "k", "0.050 1/s"},
      {half_life + "0.050 d^-1?", "k", "0.050 day^-1"},
      {half_life + "0.050 h^-1?", "k", "0.050 h^-1"},
      {"k = 0.50 1/(M*s)," + second, "k", "0.50 1/((mol/L)*s)"},
      {"k = 0.50 M^-1s^-1," + second, "k", "0.50 (mol/L)^-1*s^-1"},
  };
  for (const Case& c : cases) {
    const Json result = ask(c.question);
    EXPECT_EQ(text_of(*result.find("inputs"), c.input), c.read) << c.question << "\n" << result.dump();
    EXPECT_EQ(text_of(result, "message").find("could not be placed"), std::string::npos) << result.dump();
  }
}

TEST(AskProbe, AValueBelowTheFloatRangeIsTooSmallInEveryReading) {
  // Documented and read alike: the solver's "too small", never "must be a positive number".
  for (const char* question : {"What is the pH of a solution with [H3O+] = 1e-400 M?",
                               "What is the half-life of a first-order reaction with k = 1e-400 s^-1?"}) {
    const Json result = ask(question);
    EXPECT_EQ(text_of(result, "outcome"), "INVALID_INPUT") << question;
    EXPECT_NE(text_of(result, "message").find("is too small"), std::string::npos) << result.dump();
  }
}

TEST(AskProbe, RateConstantUnitsAreReadWholeAndTheirDigitsAreNoValues) {
  // Each question and its twin written in the solver's own unit notation: the same reading, the
  // same SI inputs and the same answer.
  struct Case {
    std::string question;
    std::string twin;
  };
  const std::string half_life = "What is the half-life of a first-order reaction with k = ";
  const std::string second = ", A0 = 0.20 M and t = 30 s. What is the concentration?";
  const std::string consecutive = "For A -> B -> C with A0 = 1.0 M, t = 10 s, ";
  const Case cases[] = {
      {half_life + "0.050 s^-1?", half_life + "0.050 Hz?"},
      {half_life + "0.050 s-1?", half_life + "0.050 Hz?"},
      {half_life + "0.050 s\u207B\u00B9?", half_life + "0.050 Hz?"},
      {half_life + "3.0 min^-1?", half_life + "0.050 Hz?"},
      {half_life + "3.0 min-1?", half_life + "0.050 Hz?"},
      {"k = 0.50 M^-1 s^-1" + second, "k = 0.50 L/(mol*s)" + second},
      {"k = 0.50 M-1 s-1" + second, "k = 0.50 L/(mol*s)" + second},
      {"k = 0.50 L mol^-1 s^-1" + second, "k = 0.50 L/(mol*s)" + second},
      {"k = 0.50 L mol-1 s-1" + second, "k = 0.50 L/(mol*s)" + second},
      {"k = 0.50 L\u00B7mol\u207B\u00B9\u00B7s\u207B\u00B9" + second, "k = 0.50 L/(mol*s)" + second},
      {"k = 30 M^-1 min^-1" + second, "k = 30 L/(mol*min)" + second},
      {"Zero-order: k = 2.0e-3 M s^-1, A0 = 0.50 M and t = 100 s. What is the concentration?",
       "Zero-order: k = 2.0e-3 mol/(L*s), A0 = 0.50 M and t = 100 s. What is the concentration?"},
      {"Zero-order: k = 2.0e-3 mol L^-1 s^-1, A0 = 0.50 M and t = 100 s. What is the concentration?",
       "Zero-order: k = 2.0e-3 mol/(L*s), A0 = 0.50 M and t = 100 s. What is the concentration?"},
      {consecutive + "k1 = 0.10 s^-1 and k2 = 0.050 s-1, what is the concentration of the intermediate B?",
       consecutive + "k1 = 0.10 Hz and k2 = 0.050 Hz, what is the concentration of the intermediate B?"},
      {consecutive + "k1 = 6.0 min\u207B\u00B9 and k2 = 3.0 min^-1, what is the concentration of the intermediate B?",
       consecutive + "k1 = 0.10 Hz and k2 = 0.050 Hz, what is the concentration of the intermediate B?"},
  };
  for (const Case& c : cases) {
    const Json result = ask(c.question);
    const Json twin = ask(c.twin);
    ASSERT_TRUE(solved_as_twin(result, twin)) << c.question;
    // The same SI inputs and outputs (to rounding: 3.0 per minute is 0.05 per second only nearly).
    for (const std::string_view member : {"si", "values"}) {
      const Json* got = result.find("answer") ? result.find("answer")->find(member) : nullptr;
      const Json* want = twin.find("answer")->find(member);
      ASSERT_TRUE(got && got->is_array() && got->as_array().size() == want->as_array().size()) << result.dump();
      for (std::size_t k = 0; k < want->as_array().size(); ++k) {
        const double x = *got->as_array()[k].as_array().at(1).as_double();
        const double y = *want->as_array()[k].as_array().at(1).as_double();
        EXPECT_NEAR(x, y, 1e-12 * std::fabs(y)) << c.question << " " << member;
      }
    }
  }
  // Rate constants a capability takes as numbers in the answer's units, written with a rate constant's
  // unit, are read as those numbers, never the exponent's digits; written in two units they are not
  // one ratio, and a unit of no rate constant is none of theirs.
  for (const std::string unit : {"M^-1 s^-1", "M-1 s-1", "L mol^-1 s^-1", "L\u00B7mol\u207B\u00B9\u00B7s\u207B\u00B9"}) {
    const Json result = ask("A reaction has k1 = 0.050 " + unit + " at T1 = 298 K and k2 = 0.20 " + unit +
                            " at T2 = 318 K. What is the activation energy?");
    EXPECT_EQ(text_of(result, "outcome"), "SOLVED") << result.dump();
    EXPECT_EQ(text_of(result, "capability"), "activation_energy") << result.dump();
    EXPECT_EQ(result.find("inputs")->dump(), R"({"k1":0.05,"T1":"298 K","k2":0.2,"T2":"318 K"})") << unit;
  }
  const QuotedDoubt apart[] = {
      {"A reaction has k1 = 0.050 s^-1 at T1 = 298 K and k2 = 0.20 min^-1 at T2 = 318 K. What is the activation energy?",
       "the question gives k1 and k2 in two units, and this capability takes them in one"},
      {"A reaction has k1 = 0.050 s^-1 at T1 = 298 K and k2 = 0.20 M^-1 s^-1 at T2 = 318 K. What is the activation "
       "energy?",
       "the question gives k1 and k2 in two units, and this capability takes them in one"},
      {"A reaction has k1 = 0.050 kg at T1 = 298 K and k2 = 0.20 kg at T2 = 318 K. What is the activation energy?",
       "the question writes k1 with a unit ('kg'), but this capability takes k1 as a number alone"},
  };
  for (const QuotedDoubt& c : apart) {
    const Json result = ask(c.question);
    EXPECT_EQ(text_of(result, "outcome"), "NEEDS_INPUT") << result.dump();
    EXPECT_NE(text_of(result, "message").find(c.doubt), std::string::npos) << result.dump();
  }
}

TEST(AskProbe, AUnitReadAfterANumberIsNoForeignWord) {
  // The same question with the total pressure in each unit: read as with atm, and answered alike.
  const std::string head = "The mole fraction of O2 in air is 0.21. What is its partial pressure at a total pressure of ";
  const Json atm = ask(head + "1.00 atm?");
  ASSERT_EQ(text_of(atm, "outcome"), "SOLVED") << atm.dump();
  for (const std::string pressure : {"760 torr?", "760 Torr?", "101.325 kPa?", "760 mmHg?", "1.01325 bar?"}) {
    const Json result = ask(head + pressure);
    EXPECT_EQ(text_of(result, "outcome"), "SOLVED") << result.dump();
    EXPECT_EQ(text_of(result, "capability"), text_of(atm, "capability")) << pressure;
    const std::optional<double> p = asked_value(result, "p");
    ASSERT_TRUE(p) << result.dump();
    EXPECT_NEAR(*p, *asked_value(atm, "p"), 1e-6 * *p) << pressure;  // a mmHg is not quite a torr
  }
  // "mol/L" after the verb no longer counts as the foreign word "/"; the question stays unsolved
  // for its other doubts.
  const Json molar = ask("What is the pH of a 0.025 mol/L acetic acid solution (Ka = 1.8e-5)?");
  EXPECT_EQ(text_of(molar, "message").find("'/'"), std::string::npos) << molar.dump();
  // A "/" that is no unit still is one.
  const Json divided = ask("What is the partial pressure / 2 at a total pressure of 760 torr with x = 0.21?");
  EXPECT_NE(text_of(divided, "message").find("the question asks about '/'"), std::string::npos) << divided.dump();
}

// A value goes on an input only when it is written with the thing that input describes: another
// substance's, another species', another cell's, reaction's or solvent's value, a sample's or a
// container's mass for its part, is refused with a doubt that names both; the asked thing's own
// values are read, wherever they are written.
TEST(AskProbe, AValueOfAnotherThingIsNoValueOfTheAskedOne) {
  const QuotedDoubt refused[] = {
      {"How much heat is needed to warm 50.0 g of water from 20.0 °C to 80.0 °C? The specific heat of copper is "
       "0.385 J/(g·°C).",
       "the question gives c of copper; the substance warmed is water"},
      {"How much heat is needed to warm 50.0 g of aluminium from 20.0 °C to 80.0 °C (c of water = 4.184 J/(g·°C))?",
       "the question gives c of water; the substance warmed is aluminium"},
      {"How much heat is needed to warm 50.0 g of water from 20.0 °C to 80.0 °C? The specific heat of the calorimeter "
       "is 0.850 J/(g·°C).",
       "the question gives c of the calorimeter, not of what it holds"},
      {"What is the pH of a 0.10 M HF solution? (For HX, Ka = 1.0e-6.)", "the question gives a constant of 'HX', not of 'HF'"},
      {"What is the pH of a 0.10 M HF solution? (For HZ, Ka = 1.0e-6.)", "the question gives a constant of 'HZ', not of 'HF'"},
      {"What is the pH of a 0.20 M NH3 solution? (For B, Kb = 1.0e-6.)", "the question gives Kb of B"},
      {"The Ka of the indicator is 1.0e-6. What is the pH of a 0.10 M HF solution?", "a constant of 'indicator'"},
      {"What is the osmotic pressure of a 0.100 M glucose solution at 298 K? For NaCl, i = 2.",
       "the question gives i of NaCl; it asks about the glucose solution"},
      {"A 2.0e-5 M solution of dye A is held in a 1.00 cm cell. What is the absorbance of dye A? The molar absorptivity "
       "of dye B is 2.10e4 L/(mol·cm).",
       "the question gives eps of dye B; it asks about dye A"},
      {"The enthalpy of vaporization of ethanol is 38.6 kJ/mol. Water has a vapor pressure of 23.8 torr at 25 °C. What "
       "is the vapor pressure of water at 50 °C?",
       "the question gives dH of ethanol; it asks about water"},
      {"What is the half-life of this first-order reaction? (A second reaction has k = 0.025 s^-1.)",
       "the question gives k of the second reaction; it asks about this first-order reaction"},
      {"The zinc-copper cell has n = 2. The silver cell has E° = 0.46 V. What is ΔG° of the zinc-copper cell?",
       "the question gives E of the silver cell; it asks about the zinc-copper cell"},
      {"The enthalpy of fusion of water is 6.01 kJ/mol. Water has a vapor pressure of 23.8 torr at 25 °C. What is the "
       "vapor pressure of water at 50 °C?",
       "the question gives a value of fusion"},
      {"A 151.0 g flask of gas occupies 0.500 L at 1.00 atm and 300 K. What is its molar mass?",
       "the question gives m of the flask, not of what it holds"},
      // The asked thing written before its quantity's noun, as the question named it before.
      {"Methyl orange (ε = 2.7e4 L/(mol·cm)) and a 1.00 cm cuvette give A = 0.54 for a solution of bromocresol "
       "green. What is the bromocresol green concentration?",
       "the question gives eps of methyl orange; it asks about the bromocresol green"},
      // Another substance's value left off where no value of the asked one is placed either.
      {"What is the molarity of a NaCl solution in a 500.0 mL flask, given that the 250.0 mL flask beside it holds "
       "5.85 g of KCl?",
       "the question gives m of KCl; it asks about the NaCl solution"},
  };
  for (const QuotedDoubt& c : refused) expect_quoted_doubt(c);
  // A sample's or a container's part: its own mass goes on the form, and the whole, the question's own
  // setup, is no other thing's value to doubt.
  struct PartCase {
    const char* question;
    const char* mass;
    const char* whole;
  };
  const PartCase parts[] = {
      {"How many moles of NaCl are in a 50.0 g sample of seawater that contains 1.75 g of NaCl?", "1.75 g",
       "of the sample of seawater"},
      {"A flask of mass 120.0 g contains 36.0 g of H2O. How many moles of H2O are in it?", "36.0 g", "of the flask"},
      {"A 10.0 g sample of brass contains 3.50 g of zinc. How many moles of zinc does it contain?", "3.50 g",
       "of the sample of brass"},
      // A container named after its contents, or in the asking sentence: the asked thing is what it holds.
      {"36.0 g of H2O is poured into a flask of mass 120.0 g. How many moles of H2O are in the flask?", "36.0 g",
       "of the flask"},
      {"How many molecules of H2O are in a flask of mass 120.0 g that contains 36.0 g of H2O?", "36.0 g", "of the flask"},
  };
  // What the asked vessel holds is the asked thing: flask B's gas keeps its values.
  const Json flask = ask("Flask A holds 2.00 L of N2 at 1.00 atm; flask B holds 0.500 mol of O2 at 298 K in 4.00 L. "
                         "What is the pressure in flask B?");
  EXPECT_EQ(text_of(flask, "message").find("asks about flask B"), std::string::npos) << flask.dump();
  for (const char* symbol : {"n", "T"}) EXPECT_NE(flask.find("inputs")->find(symbol), nullptr) << symbol << flask.dump();
  for (const PartCase& c : parts) {
    const Json result = ask(c.question);
    EXPECT_EQ(text_of(result, "message").find(c.whole), std::string::npos) << c.question << "\n" << result.dump();
    EXPECT_EQ(text_of(result, "message").find("could not be placed"), std::string::npos) << c.question;
    const Json* m = result.find("inputs") ? result.find("inputs")->find("m") : nullptr;
    ASSERT_TRUE(m && m->is_string()) << c.question << "\n" << result.dump();
    EXPECT_EQ(m->as_string(), c.mass) << c.question;
  }
  const Answered own[] = {
      {"The specific heat of water is 4.184 J/(g·°C). How much heat is needed to warm 50.0 g of water from 20.0 °C to "
       "80.0 °C?",
       "calorimetry_heat", "q", 12552.0},
      {"The molar absorptivity of dye A is 2.10e4 L/(mol·cm). A 2.0e-5 M solution of dye A is held in a 1.00 cm cell. "
       "What is the absorbance of dye A?",
       "beer_lambert_absorbance", "A", 0.42},
      {"How much heat is needed to warm 50.0 g of copper from 20.0 °C to 80.0 °C? The specific heat of copper is "
       "0.385 J/(g·°C).",
       "calorimetry_heat", "q", 1155.0},
      // A species named by letters, with its own constant, is a weak monoprotic acid.
      {"What is the pH of a 0.10 M solution of the weak acid HA? Ka = 1.0e-5.", "ph_weak_acid", "pH", 3.0021714611575536},
  };
  for (const Answered& c : own) expect_answered(c);
}

// Questions once refused with an untrue doubt: each is read, or refused with a doubt that is true
// of it, and never with the untrue one.
TEST(AskProbe, QuestionsOnceRefusedWithAnUntrueDoubtAreReadOrRefusedTruly) {
  struct Refused {
    const char* question;
    const char* doubt;   // the true doubt the message holds
    const char* untrue;  // the doubt it once gave
  };
  const Refused refused[] = {
      {"How many moles of H2O are in a 36.0 g sample of H2O?", "it needs: formula", "the asked quantity is the input"},
      {"What is the molarity of a solution made by dissolving 5.85 g of NaCl in enough water to make 250. mL of "
       "solution?",
       "it needs: formula, m", "the asked quantity is the input V"},
      {"A solution of 2.00 g of a nonelectrolyte in 100. g of water freezes 0.372 K lower than pure water. If "
       "Kf = 1.86 K·kg/mol, what is the molar mass of the solute?",
       "it needs: i", "a change of dT"},
      {"A reaction has rate constants of 5.0e-3 s^-1 at 320 K and 1.0e-3 s^-1 at 300 K. Calculate Ea.",
       "the asked quantity is written as the symbol 'Ea'", "the result is the 'activation' one"},
      {"40.0 mL of 0.10 M HBr and 8.0 mL of 0.250 M KOH are combined. What is the pH of the resulting solution?",
       "the question names 'HBr', a strong acid", "a multiple or a sum"},
      {"What is the pH of a buffer prepared by mixing 40.0 mL of 0.150 M acetic acid with 36.0 mL of 0.100 M NaOH? "
       "Ka = 1.8e-5.",
       "the question names 'NaOH', a strong base", "does not plainly state the value of V_a"},
      {"Water is added to 20.0 mL of 3.0 M HCl until the volume is 60.0 mL. What is the new molarity?",
       "the question dilutes a solution ('Water is added to 20.0 mL of 3.0 M HCl')", "which changes a stated value"},
      // A name's locants and mass number, the half-life's symbol, a verb of weighing or taking with
      // its particle, an input taken as a number alone in the answer's units.
      {"How much heat is needed to warm 50.0 g of 1,2-dibromoethane from 20.0 \u00B0C to 30.0 \u00B0C (c = 0.72 "
       "J/(g\u00B7\u00B0C))?",
       "the question has 1,2-dibromoethane at 20.0 \u00B0C, whose phase the reader does not know", "expression"},
      {"How many moles are in 10.0 g of 2-propanol?", "it needs: formula", "expression"},
      {"The half-life of carbon-14 is 5730 years. What is the rate constant for its decay?", "it needs: k", "expression"},
      {"A first-order reaction has t1/2 = 30.0 s. What is k?", "it needs: k", "expression"},
      {"A student weighs out 5.85 g of NaCl and dissolves it in water to make 250.0 mL of solution. What is the "
       "molarity?",
       "it needs: formula, V", "a change"},
      {"How many moles of oxygen are taken up by 2.00 mol of magnesium?", "it needs: formula, m", "a change"},
      // The salt a solubility is asked of, and the titrant whose volume is asked by its name.
      {"What is the molar solubility of AgCl in pure water (Ksp = 1.8e-10)?", "it needs: x, y", "agcl"},
      {"25.0 mL of 0.150 M HCl is titrated with 0.100 M NaOH. What volume of NaOH is needed to reach the equivalence "
       "point?",
       "it needs: ratio", "naoh"},
  };
  for (const Refused& c : refused) {
    const Json result = ask(c.question);
    const std::string message = text_of(result, "message");
    EXPECT_EQ(text_of(result, "outcome"), "NEEDS_INPUT") << c.question << "\n" << result.dump();
    EXPECT_NE(message.find(c.doubt), std::string::npos) << c.question << "\n" << message;
    EXPECT_EQ(message.find(c.untrue), std::string::npos) << c.question << "\n" << message;
  }
  const Answered read[] = {
      {"A NaOH solution has a concentration of 0.010 mol/L. What is its pH?", "ph_strong_base", "pH", 12.0},
      {"For ΔH = 178 kJ/mol and ΔS = 161 J/(mol·K), at what temperature does ΔG = 0?", "crossover_temperature", "T",
       1105.5900621118012},
      {"A student adds 50.0 mL of 0.10 M HCl to 25.0 mL of 0.10 M NaOH. What is the pH of the mixture?",
       "titration_ph_strong_acid_strong_base", "pH", 1.4771212547196626},
      {"What is the equilibrium constant if ΔG° = -20.0 kJ/mol at 298 K?", "k_from_delta_g", "K", 3203.4067667460145},
      // The verb that closes the asking clause, a value of a body named by its shape, "goes from".
      {"How much heat does 50.0 g of water absorb as it warms from 20.0 °C to 80.0 °C? The specific heat of water is "
       "4.184 J/(g·°C).",
       "calorimetry_heat", "q", 12552.000000000002},
      {"How much heat is needed to warm a 50.0 g block of iron from 20.0 °C to 80.0 °C (c = 0.449 J/(g·°C))?",
       "calorimetry_heat", "q", 1347.0000000000002},
      {"50.0 g of water goes from 22.0 °C to 28.8 °C. How much heat is absorbed? The specific heat of water is 4.184 "
       "J/(g·°C).",
       "calorimetry_heat", "q", 1422.5600000000024},
      {"How much heat is needed to warm 50.0 g of carbon-14 from 20.0 °C to 30.0 °C (c = 0.72 J/(g·°C))?",
       "calorimetry_heat", "q", 360.0},
      // The thing the asking verb's subject names after "did"; a rate constant in the answer's units.
      {"50.0 g of water (c = 4.184 J/(g·°C)) is warmed from 20.0 °C to 80.0 °C. How much heat did the water absorb?",
       "calorimetry_heat", "q", 12552.000000000002},
      {"k1 = 1.2e-3 s^-1, T1 = 298 K, T2 = 318 K and Ea = 52 kJ/mol. Find the rate constant at T2.", "arrhenius_k2", "k2",
       0.004491857705731003},
  };
  for (const Answered& c : read) expect_answered(c);
}

TEST(AskProbe, RefusalsQuoteInputsAsTheQuestionWroteThem) {
  struct Case {
    std::string question;
    std::string quoted;
  };
  const std::string boyle = ", V1 = 5.0 L, P2 = 1900 torr. Find the final volume (constant temperature).";
  const Case cases[] = {
      {"P1 = 2e308 torr" + boyle, "P1='2e308 torr' is too large"},
      {"P1 = 1.5e306 torr" + boyle, "P1='1.5e306 torr' is too large"},
      {"P1 = 1e308 torr" + boyle, "P1='1e308 torr' is too large"},
      {"P1 = 1e-320 torr" + boyle, "P1='1e-320 torr' is too small"},
      {"Ka = 1.8e-5 and the acid concentration is 1e400 M. What is the hydronium ion concentration of this weak "
       "acid?",
       "c='1e400 M' is too large"},
  };
  for (const Case& c : cases) {
    const Json result = ask(c.question);
    EXPECT_EQ(text_of(result, "outcome"), "INVALID_INPUT") << result.dump();
    EXPECT_EQ(text_of(result, "message").rfind(c.quoted, 0), 0u) << result.dump();
    EXPECT_EQ(text_of(*result.find("answer"), "message").rfind(c.quoted, 0), 0u) << result.dump();
  }
}

// A subnormal number holds fewer digits than were written: a question stating one is refused,
// whichever reading places it (a documented question's form, or the reader).
TEST(AskProbe, SubnormalValuesAreRefused) {
  for (const std::string question :
       {"What is the pH of a solution with [H3O+] = 4.9e-324 M?", "What is the pH of a solution with [H3O+] = 1e-320 M?",
        "P1 = 1e-320 torr, V1 = 5.0 L, P2 = 1900 torr. Find the final volume (constant temperature)."}) {
    const Json result = ask(question);
    EXPECT_EQ(text_of(result, "outcome"), "INVALID_INPUT") << result.dump();
    EXPECT_TRUE(text_of(result, "message")
                    .ends_with(" is too small: numbers below about 1e-308 (in SI units) cannot be computed with."))
        << result.dump();
  }
}

TEST(AskProbe, AUnitAfterAClosingDecimalPointIsKeptBeforeAnd) {
  const Json result = ask("T1 = 300. K and T2 = 350. K. V1 = 2.0 L. What is the final volume at constant pressure?");
  EXPECT_EQ(text_of(result, "outcome"), "SOLVED") << result.dump();
  EXPECT_EQ(result.find("inputs")->dump(), R"({"V1":"2.0 L","T1":"300 K","T2":"350 K"})") << result.dump();
}

TEST(AskProbe, DebugLinesOnlyForTheValueOne) {
  const std::string question = "What is the pH of a 0.10 M acetic acid solution (Ka 1.8e-5)?";
  const auto lines = [&](const char* value) {
    if (value) setenv("QV_ASK_DEBUG", value, 1);
    else unsetenv("QV_ASK_DEBUG");
    testing::internal::CaptureStderr();
    ask(question);
    const std::string err = testing::internal::GetCapturedStderr();
    unsetenv("QV_ASK_DEBUG");
    return err;
  };
  const std::string printed = lines("1");
  // One line a reading; the salt's and the buffer's readings are unfit (the question names an acid
  // alone) and left out.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2) << printed;
  // The key, padded to 40 columns (the best reading's).
  EXPECT_EQ(printed.substr(0, 40).find_first_of(' '), std::string("ph_weak_acid").size()) << printed;
  EXPECT_EQ(printed.substr(40, 6), " score") << printed;
  EXPECT_NE(printed.find(" score  "), std::string::npos);
  EXPECT_NE(printed.find(" target Some(\"pH\")"), std::string::npos);
  EXPECT_EQ(lines("true"), "");
  EXPECT_EQ(lines(""), "");
  EXPECT_EQ(lines(nullptr), "");
}

// Numbers that contradict the question's own words, whichever reader reads it (a documented
// question with other numbers among them): refused with the doubt that says what contradicts what.
TEST(AskProbe, NumbersThatContradictTheirWordsAreRefusedWithTheDoubtThatSaysSo) {
  const std::string eq = "What is the pH at the equivalence point when ";
  const QuotedDoubt refused[] = {
      // Amounts that are not equivalent at the equivalence point, or not half halfway to it.
      {eq + "25.0 mL of 0.150 M HF (Ka = 6.8e-4) is titrated with 30.0 mL of 0.100 M KOH?",
       "3.75 mmol of HF and 3.00 mmol of KOH are not equivalent"},
      {"At the equivalence point, 30.0 mL of 0.100 M KOH has been added to 25.0 mL of 0.150 M HF (Ka = 6.8e-4). "
       "What is the pH?",
       "3.75 mmol of HF and 3.00 mmol of KOH are not equivalent"},
      {eq + "25.0 mL of 0.100 M HCl is titrated with 27.0 mL of 0.100 M NaOH?",
       "2.50 mmol of HCl and 2.70 mmol of NaOH are not equivalent"},
      // Amounts equal only within the rounding of their digits, which put the point elsewhere.
      {eq + "25.0 mL of 0.100 M HCl is titrated with 25.1 mL of 0.100 M NaOH?",
       "2.50 mmol of HCl and 2.51 mmol of NaOH are not equivalent"},
      {eq + "25.0 mL of 0.100 M HCl is titrated with 24.9 mL of 0.100 M NaOH?",
       "2.50 mmol of HCl and 2.49 mmol of NaOH are not equivalent"},
      {eq + "20 mL of 0.15 M HF (Ka = 6.8e-4) is titrated with 31 mL of 0.10 M KOH?",
       "3.0 mmol of HF and 3.1 mmol of KOH are not equivalent"},
      {eq + "20 mL of 0.15 M HF (Ka = 6.8e-4) is titrated with 29.9 mL of 0.100 M KOH?",
       "3.00 mmol of HF and 2.99 mmol of KOH are not equivalent"},
      {eq + "25.0 mL of 0.1050 M acetic acid (Ka = 1.8e-5) is titrated with 26.3 mL of 0.1000 M NaOH?",
       "2.62 mmol of acetic acid and 2.63 mmol of NaOH are not equivalent"},
      {"What is the pH at the half-equivalence point when 20.0 mL of 0.150 M HF (Ka = 6.8e-4) is titrated with 15.1 mL "
       "of 0.100 M KOH?",
       "1.51 mmol of KOH is not half of 3.00 mmol of HF"},
      {"25.0 mL of 0.100 M acetic acid (Ka = 1.8e-5) is titrated with 0.100 M NaOH. What is the pH halfway to the "
       "equivalence point, after 25.0 mL of base has been added?",
       "2.50 mmol of NaOH is not half of 2.50 mmol of acetic acid"},
      // A body taken past a phase change, a gas below its boiling point.
      {"How much heat is needed to warm 40.0 g of ethanol from 25.0 \u00B0C to 120.0 \u00B0C (c = 2.44 J/(g\u00B7\u00B0C))?",
       "the question has ethanol at 120.0 \u00B0C, where it is no liquid"},
      {"How much heat is released when 200 g of iron (c = 0.449 J/(g\u00B7K)) cools from 2000 K to 300 K?",
       "the question has iron at 2000 K, where it is no solid"},
      {"What is the density of CO2 gas at 1.00 atm and 150 K?", "the question has CO2 gas at 150 K, where it is no gas"},
      // A gas below its boiling point by any of its names, a body past its melting or boiling point, a
      // substance whose phase the table does not hold.
      {"What volume does 2.00 mol of water vapor occupy at 1.00 atm and 25 \u00B0C?",
       "the question has water vapor at 25 \u00B0C, where it is no gas"},
      {"What volume does 2.00 mol of water vapour occupy at 1.00 atm and 25 \u00B0C?",
       "the question has water vapour at 25 \u00B0C, where it is no gas"},
      {"What volume does 2.00 mol of gaseous water occupy at 1.00 atm and 25 \u00B0C?",
       "the question has gaseous water at 25 \u00B0C, where it is no gas"},
      {"What volume does 2.00 mol of steam occupy at 1.00 atm and 25 \u00B0C?",
       "the question has steam at 25 \u00B0C, where it is no gas"},
      {"What volume does 2.00 mol of ethanol occupy at 1.00 atm and 20 \u00B0C?",
       "the question has ethanol at 20 \u00B0C, where it is no gas"},
      {"What volume does 2.00 mol of propane occupy at 1.00 atm and -60 \u00B0C?",
       "the question has propane at -60 \u00B0C, where it is no gas"},
      {"What volume does 2.00 mol of butane occupy at 1.00 atm and -20 \u00B0C?",
       "the question has butane at -20 \u00B0C, where it is no gas"},
      {"What volume does 2.00 mol of sulfur dioxide occupy at 1.00 atm and -20 \u00B0C?",
       "the question has sulfur dioxide at -20 \u00B0C, where it is no gas"},
      {"What volume does 2.00 mol of benzene vapor occupy at 1.00 atm and 50 \u00B0C?",
       "the question has benzene vapor at 50 \u00B0C, where it is no gas"},
      {"What volume does 2.00 mol of xenon occupy at 1.00 atm and -120 \u00B0C?",
       "the question has xenon at -120 \u00B0C, where it is no gas"},
      {"What volume does 2.00 mol of helium occupy at 1.00 atm and 4 K?", "the question has helium at 4 K, where it is no gas"},
      {"How much heat is needed to warm 50.0 g of tin from 25.0 \u00B0C to 300.0 \u00B0C (c = 0.227 J/(g\u00B7\u00B0C))?",
       "the question has tin at 300.0 \u00B0C, where it is no solid"},
      {"How much heat is needed to warm 50.0 g of acetone from 25.0 \u00B0C to 60.0 \u00B0C (c = 2.15 J/(g\u00B7\u00B0C))?",
       "the question has acetone at 60.0 \u00B0C, where it is no liquid"},
      {"How much heat is needed to warm 50.0 g of gallium from 25.0 \u00B0C to 60.0 \u00B0C (c = 0.37 J/(g\u00B7\u00B0C))?",
       "the question has gallium at 25.0 \u00B0C, whose phase the reader does not know"},
      // A gas law that gives no temperature to hold its gas to: no gas at room temperature, or unknown.
      {"At what temperature does 0.100 mol of H2O occupy 2.00 L at 1.00 atm?",
       "the question gives no temperature, and H2O is no gas at room temperature"},
      {"A 1.00 L sample of CCl4 at 0.800 atm is expanded to 4.00 L at constant temperature. What is its pressure?",
       "the question gives no temperature, and CCl4 is no gas at room temperature"},
      {"A 1.00 L flask holds 0.0400 mol of mercury at 1.00 atm. What is its temperature?",
       "the question gives no temperature, and mercury is no gas at room temperature"},
      // A sign parted from its number or doubled, a mark glued before the digits, an em dash.
      {"For a reaction with \u0394H = -, 92.2 kJ/mol and \u0394S = -198.7 J/(mol\u00B7K), what is \u0394G at 298 K?",
       "the sign of '-, 92.2' is parted from its number"},
      {"For a reaction with \u0394H = +-,92.2 kJ/mol and \u0394S = -198.7 J/(mol\u00B7K), what is \u0394G at 298 K?",
       "the sign of '+-,92.2' is parted from its number"},
      {"For a reaction with \u0394H = ~-,92.2 kJ/mol and \u0394S = -198.7 J/(mol\u00B7K), what is \u0394G at 298 K?",
       "the sign of '~-,92.2' is parted from its number"},
      {"For a reaction (\u0394H = -92.2 kJ/mol, \u0394S = (-, 198.7 J/(mol\u00B7K)), what is \u0394G at 298 K?",
       "the sign of '-, 198.7' is parted from its number"},
      {"Calculate the pH of ,05 M HCl.", "the reader does not read ',05' as a number: a mark stands before its digits"},
      {"What volume does 2.00 mol of an ideal gas occupy at 300 K and .,5 atm?",
       "the reader does not read '.,5' as a number: a mark stands before its digits"},
      {"How much heat is needed to warm 50.0 g of water from \u201425.0 \u00B0C to 20.0 \u00B0C (c = 4.184 "
       "J/(g\u00B7\u00B0C))?",
       "the character '\u2014' before 25.0 is not read as a sign"},
      // A sign parted from its number, a tilde, signs the words give.
      {"For a reaction with \u0394H = -92.2 kJ/mol and \u0394S = -,198.7 J/(mol\u00B7K), what is \u0394G at 298 K?",
       "the sign of '-,198.7' is parted from its number"},
      {"For a reaction with \u0394H = ~92.2 kJ/mol and \u0394S = -198.7 J/(mol\u00B7K), what is \u0394G at 298 K?",
       "the question writes '~92.2', where '~' may mean 'about' or a minus sign"},
      {"How much heat is released when 10.0 g of CH4 burns, if \u0394H = 890 kJ/mol?",
       "the question says 'burns', but dH is positive ('890 kJ/mol')"},
      {"For \u0394H = -178 kJ/mol and \u0394S = -161 J/(mol\u00B7K), above what temperature is the reaction spontaneous?",
       "with dH and dS both negative it is spontaneous below it"},
      // A heat asked against the way the body goes; a specific heat of another substance.
      {"25.0 g of water cools from 80.0 \u00B0C to 20.0 \u00B0C. How much heat does it absorb? (c = 4.184 J/(g\u00B7\u00B0C))",
       "the question asks for the heat the body takes in ('absorb'), but its temperature falls"},
      {"How much heat is released when 100. g of aluminum (c = 0.897 J/(g\u00B7\u00B0C)) is warmed from 30.0 \u00B0C to "
       "150.0 \u00B0C?",
       "the question asks for the heat the body gives off ('released'), but its temperature rises"},
      {"When 5.00 g of KCl dissolves in 50.0 g of water, the water cools from 22.0 \u00B0C to 18.0 \u00B0C. The heat "
       "capacity is 0.690 J/(g\u00B7\u00B0C) per gram of the salt dissolved. How much heat does the water lose?",
       "the question gives c per gram of another substance"},
      // Invisible marks inside a number, and a character the question box could not hold.
      {"What is the pH of a 0\u200B.010 M HCl solution?", "an invisible character (U+200B) stands inside the number"},
      {"What is the pressure of 2.00 mol of gas in a 1\u31640.0 L container at 300 K?",
       "an invisible character (U+3164) stands inside the number"},
      {"What is the pH of a 0.05\uFFFD M HCl solution?", "a character of '0.05\uFFFD' could not be read"},
      // A decimal comma, or a thousands separator: no piece of the number is a value.
      {"What is the pH of 0,10 M HCl?", "the reader does not read '0,10' as a number"},
      {"How many moles are in 1,250 g of water?", "the reader does not read '1,250' as a number"},
      {"A gas occupies 2,5 L at 1.0 atm. What is its volume at 2.0 atm?", "the reader does not read '2,5' as a number"},
  };
  for (const QuotedDoubt& c : refused) expect_quoted_doubt(c);
  // Amounts equal as written at the equivalence point and half of them halfway to it, a titration
  // before its equivalence point, water warmed to its boiling point, marks beside a number: answered
  // with CPython's values.
  const Answered answered[] = {
      {eq + "20 mL of 0.15 M HF (Ka = 6.8e-4) is titrated with 30.0 mL of 0.100 M KOH?",
       "titration_ph_weak_acid_strong_base", "pH", 7.975264987116477},
      {"What is the pH halfway to the equivalence point when 20.0 mL of 0.150 M HF (Ka = 6.8e-4) is titrated with 15.0 "
       "mL of 0.100 M KOH?",
       "titration_ph_weak_acid_strong_base", "pH", 3.1808560963887484},
      {"What is the pH at the half-equivalence point when 25.0 mL of 0.100 M acetic acid (Ka = 1.8e-5) is titrated "
       "with 12.5 mL of 0.100 M NaOH?",
       "titration_ph_weak_acid_strong_base", "pH", 4.745196012764022},
      {"25.0 mL of 0.100 M acetic acid (Ka = 1.8e-5) is titrated with 0.100 M NaOH. What is the pH after 10.0 mL of "
       "base has been added, before the equivalence point?",
       "titration_ph_weak_acid_strong_base", "pH", 4.569319058418337},
      {"How much heat is needed to warm 50.0 g of water from 20.0 \u00B0C to 100.0 \u00B0C (c = 4.184 J/(g\u00B7\u00B0C))?",
       "calorimetry_heat", "q", 16736.0},
      // A character shown as nothing beside a number, not inside it, is read as if it were absent.
      {"What is the pH of a 0.10\u00AD M HCl solution?", "ph_strong_acid", "pH", 0.9999999999995657},
      {"What is the half-life of a first-order reaction with k = \u200B0.050\u200D s^-1?", "first_order_half_life",
       "t_half", 13.862943611198904},
      // The gas a gas law names by formula or name, a gas at the question's temperature or at room
      // temperature where it asks for the temperature.
      {"A 40.0 L bottle contains 0.500 mol of N2 at 300. K. What pressure does the gas exert?", "ideal_gas_pressure", "P",
       31179.2348175},
      {"What temperature is needed for 0.750 mol of sulfur dioxide to fill 12.5 L at 2.00 atm?", "ideal_gas_temperature",
       "T", 406.219879164294},
  };
  for (const Answered& c : answered) expect_answered(c);

  // No piece of a number a mark splits is placed or named as a value, whichever default-ignorable
  // character (or Hangul filler) it is.
  for (const char* mark : {"\u200B", "\u2060", "\u00AD", "\uFEFF", "\u200D", "\u034F", "\u180E", "\u115F", "\u1160",
                           "\u3164", "\uFFA0", "\U000E0041"}) {
    const Json pH = ask(std::string("What is the pH of a 0") + mark + ".010 M HCl solution?");
    EXPECT_EQ(text_of(pH, "outcome"), "NEEDS_INPUT") << mark;
    EXPECT_NE(text_of(pH, "message").find("an invisible character (U+"), std::string::npos) << pH.dump();
    EXPECT_EQ(text_of(pH, "message").find("the question gives pH"), std::string::npos) << pH.dump();
    const Json gas = ask(std::string("What is the pressure of 2.00 mol of gas in a 1") + mark + "0.0 L container at 300 K?");
    EXPECT_EQ(gas.find("inputs")->find("V"), nullptr) << gas.dump();
  }
}

TEST(AskProbe, RefusesMalformedRequests) {
  EXPECT_EQ(probe_line(R"({"op":"ask"})"), R"({"error":{"kind":"Other","message":"\"question\" must be a string"}})");
  EXPECT_EQ(probe_line(R"({"op":"ask","question":1})"),
            R"({"error":{"kind":"Other","message":"\"question\" must be a string"}})");
}

}  // namespace
