// The question reader over every documented question of the chemistry pack and every check variant
// of them: the median and worst time of one `read_question` call (reading and, for a complete
// reading, solving), a question of 2000 characters of random words and numbers, and one of as many
// characters of clauses.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "model/model.hpp"

namespace {

std::vector<std::string> documented_questions() {
  std::vector<std::string> questions;
  for (const qv::Json& form : chem::chemistry_model().forms) {
    if (const qv::Json* q = form.find("q"); q && q->is_string()) questions.push_back(q->as_string());
    const qv::Json* checks = form.find("checks");
    if (!checks || !checks->is_array()) continue;
    for (const qv::Json& check : checks->as_array())
      if (const qv::Json* q = check.find("q"); q && q->is_string()) questions.push_back(q->as_string());
  }
  return questions;
}

// Every question read once per iteration; the sorted times of all calls in microseconds.
std::vector<double> timed_calls(benchmark::State& state, const std::vector<std::string>& questions) {
  const qv::Model& model = chem::chemistry_model();
  benchmark::DoNotOptimize(qv::ask::read_question("warm", model));  // the index is built once
  std::vector<double> calls;
  for (auto _ : state) {
    for (const std::string& q : questions) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(qv::ask::read_question(q, model));
      calls.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::sort(calls.begin(), calls.end());
  return calls;
}

void BM_ReadDocumentedQuestions(benchmark::State& state) {
  const std::vector<std::string> questions = documented_questions();
  const std::vector<double> calls = timed_calls(state, questions);
  state.counters["questions"] = static_cast<double>(questions.size());
  state.counters["median_us"] = calls[calls.size() / 2];
  state.counters["worst_us"] = calls.back();
}
BENCHMARK(BM_ReadDocumentedQuestions)->Unit(benchmark::kMillisecond);

// 2000 characters of words of the model and numbers, in random order.
std::string random_question(std::mt19937& random) {
  // Words long enough that the question stays under the token limit and is read in full.
  const char* words[] = {"pressure", "mol", "atm", "what", "pH", "find", "volume", "acid", "temperature",
                         "concentration", "solution", "reaction", "hydrogen", "[1, 2, 3]", "= 5 K,"};
  std::string text;
  std::uniform_int_distribution<std::size_t> pick(0, std::size(words) - 1);
  std::uniform_int_distribution<int> number(1000, 99999);
  while (text.size() < 2000) {
    text += (random() % 3 == 0) ? std::to_string(number(random)) : words[pick(random)];
    text += ' ';
  }
  return text.substr(0, 2000);
}

void BM_ReadRandomLongQuestion(benchmark::State& state) {
  std::mt19937 random(7);
  std::vector<std::string> questions;
  for (int k = 0; k < 20; ++k) questions.push_back(random_question(random));
  const std::vector<double> calls = timed_calls(state, questions);
  state.counters["tokens"] = static_cast<double>(qv::ask::tokenize_text(questions.front()).size());
  state.counters["median_us"] = calls[calls.size() / 2];
  state.counters["worst_us"] = calls.back();
}
BENCHMARK(BM_ReadRandomLongQuestion)->Unit(benchmark::kMillisecond);

// 2000 characters of statements and clauses the reader must account for one by one: conditions,
// places and changes after the values.
void BM_ReadLongQuestionOfClauses(benchmark::State& state) {
  const char* clauses[] = {", and the gas is kept in a sealed steel tank at constant temperature",
                           " while the pressure and amount of gas are held constant", ", and then it is doubled again",
                           ", measured in the laboratory with a gauge", " in a flask of helium in air"};
  std::vector<std::string> questions;
  for (std::size_t first = 0; first < std::size(clauses); ++first) {
    std::string text = "P1 = 1.0 atm, V1 = 4.0 L, P2 = 2.0 atm";
    const std::string ask = ". Find the final volume.";
    // As many clauses as the limits take: 2000 characters, fewer than 400 tokens.
    for (std::size_t k = first;; ++k) {
      const std::string longer = text + clauses[k % std::size(clauses)];
      if (longer.size() + ask.size() > 2000 || qv::ask::tokenize_text(longer + ask).size() >= 399) break;
      text = longer;
    }
    questions.push_back(text + ask);
  }
  const std::vector<double> calls = timed_calls(state, questions);
  state.counters["tokens"] = static_cast<double>(qv::ask::tokenize_text(questions.front()).size());
  state.counters["median_us"] = calls[calls.size() / 2];
  state.counters["worst_us"] = calls.back();
}
BENCHMARK(BM_ReadLongQuestionOfClauses)->Unit(benchmark::kMillisecond);

}  // namespace
