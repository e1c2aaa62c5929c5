// A small model pack written for the solver tests, and a native function whose answer each test
// scripts.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "panic/panic.hpp"

namespace qv::test {

// The raw string needs its PACK delimiter because the examples contain a closing parenthesis
// followed by a quote, as in solve('equilibrium_k', dT=5)", which would end an undelimited raw
// string early. Some entries are irregular and must stay so for tests to meet those cases:
// activation_energy appears twice with different outputs, the kind widget is not listed under
// kinds, and formula_only carries expressions in place of the native flag.
inline constexpr const char* kTestPack = R"PACK({
  "model": "testing",
  "kinds": {
    "temperature": {"dim": ["0", "0", "0", "0", "1"], "unit": "K"},
    "temperature_difference": {"dim": ["0", "0", "0", "0", "1"], "unit": "K", "difference": true},
    "volume": {"dim": ["0", "3"], "unit": "m^3"},
    "molar_energy": {"dim": ["1", "2", "-2", "0", "0", "-1"], "unit": "J/mol"},
    "mass": {"dim": ["1"], "unit": "kg"},
    "length": {"dim": ["0", "1"], "unit": "m"},
    "molar_concentration": {"dim": ["0", "-3", "0", "0", "0", "1"], "unit": "mol/m^3"}
  },
  "relations": [],
  "procedures": [
    {"key": "activation_energy", "name": "Activation energy from two rate constants",
     "method": "two-point Arrhenius equation solved for Ea", "primary": "Ea", "native": true,
     "assumptions": ["k1, k2 > 0", "Ea independent of T"],
     "structured_example": "solve('activation_energy', k1=0.001, T1='300 K', k2=0.005, T2='320 K')",
     "inputs": [
       {"symbol": "k1", "kind": "number", "meaning": "rate constant at T1", "type": "number"},
       {"symbol": "T1", "kind": "temperature", "meaning": "temperature 1", "type": "number"},
       {"symbol": "k2", "kind": "number", "meaning": "rate constant at T2", "type": "number"},
       {"symbol": "T2", "kind": "temperature", "meaning": "temperature 2", "type": "number"}],
     "outputs": [
       {"symbol": "Ea", "kind": "molar_energy", "meaning": "activation energy", "expr": null},
       {"symbol": "Ea_kJ", "kind": "number", "meaning": "in kJ/mol"}]},
    {"key": "equilibrium_k", "name": "Equilibrium constant", "method": "K = exp(-dG/RT)", "primary": "lnK",
     "native": true, "structured_example": "solve('equilibrium_k', dT=5)",
     "inputs": [{"symbol": "dT", "kind": "temperature_difference", "meaning": "a rise", "type": "number"},
                {"symbol": "V", "kind": "volume", "meaning": "volume", "type": "number", "required": false},
                {"symbol": "n", "kind": "integer", "meaning": "a count", "type": "number", "required": false},
                {"symbol": "w", "kind": "widget", "meaning": "an unknown kind", "type": "", "required": false}],
     "outputs": [{"symbol": "K", "kind": "number", "meaning": "equilibrium constant"},
                 {"symbol": "lnK", "kind": "number", "meaning": "natural log of K"}]},
    {"key": "typed_inputs", "name": "Typed inputs", "method": "m", "primary": "M", "native": true,
     "structured_example": "solve('typed_inputs', formula='H2O', charge=2, side='anion', moles='1, 2')",
     "inputs": [
       {"symbol": "formula", "kind": "number", "meaning": "a formula, e.g. 'H2O'", "type": "text", "min_length": 1, "max_length": 10},
       {"symbol": "charge", "kind": "integer", "meaning": "ion charge", "type": "integer", "min": 1, "max": 4},
       {"symbol": "side", "kind": "number", "meaning": "which ion", "type": "choice", "choices": ["cation", "anion"]},
       {"symbol": "moles", "kind": "number", "meaning": "amounts", "type": "vector", "required": false},
       {"symbol": "m", "kind": "mass", "meaning": "sample mass", "required": false}],
     "outputs": [{"symbol": "M", "kind": "mass", "meaning": "molar thing"}]},
    {"key": "formula_only", "name": "Formula capability", "method": "y = 2x", "primary": "y",
     "structured_example": "solve('formula_only', x=1)",
     "inputs": [{"symbol": "x", "kind": "number", "meaning": "the input"},
                {"symbol": "label", "kind": "number", "meaning": "a label", "type": "text", "required": false}],
     "outputs": [{"symbol": "y", "kind": "length", "meaning": "twice x", "expr": {"*": [{"n": 2}, {"s": "x"}]}},
                 {"symbol": "r", "kind": "number", "meaning": "root", "expr": {"^": [{"s": "x"}, {"n": 0.5}]}}],
     "conditions": [{"text": "x != 7", "diff": {"+": [{"s": "x"}, {"n": -7}]}, "op": "!="}],
     "equations": [{"lhs": {"s": "y"}, "rhs": {"*": [{"n": 2}, {"s": "x"}]}}]},
    {"key": "activation_energy", "name": "A second record with the same key", "native": true, "primary": "z",
     "outputs": [{"symbol": "z", "kind": "number", "meaning": "z"}]}
  ]
})PACK";

// The model of `kTestPack` with a native function that records what it was given and answers
// with `answer`.
struct FakeNative {
  // A test replaces this to script another outcome. The default solves with Ea alone, a bare
  // 52000.0 without a unit, and gives nothing for the pack's second output, Ea_kJ. It must hold a
  // callable, because invoking an empty std::function throws.
  std::function<void(NativeOutcome&)> answer = [](NativeOutcome& o) {
    o.result = NativeOutcome::Solved{{{"Ea", Json::number(52000.0)}}, 0.0};
  };
  // Stays 0 when the native function is not reached, which tells an early refusal from a scripted
  // answer. It adds up over calls, while the key and inputs below are overwritten and show the
  // latest call.
  int calls = 0;
  std::string key;
  TypedInputs inputs;
};

// The model's native function keeps the raw pointer, so the fake must outlive the model and its
// copies. With null, the native function stays as load_pack left it.
inline Model test_model(FakeNative* fake) {
  PackLoad load = load_pack(kTestPack);
  // A pack that does not load is a fault in the test data, so this stops with the loader's message
  // before the model is dereferenced.
  if (!load.ok()) panic("test pack: " + load.error);
  Model model = std::move(*load.model);
  if (fake) {
    model.native = [fake](NativeOutcome& outcome, std::string_view key, const TypedInputs& inputs) {
      ++fake->calls;
      // The view is copied into an owned string, since the characters it points to need not last
      // beyond the call.
      fake->key = std::string(key);
      fake->inputs = inputs;
      // Runs after the recording, so an answer that looks at the fake sees the current call:
      // during the first one, calls is already 1.
      fake->answer(outcome);
    };
  }
  return model;
}

}  // namespace qv::test
