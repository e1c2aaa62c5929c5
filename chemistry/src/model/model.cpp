#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "embedded.hpp"
#include "model/model.hpp"
#include "panic/panic.hpp"
#include "py/py.hpp"

namespace chem {

namespace {

// The loaded model: published once through the pointer, never changed or freed afterwards.
std::atomic<const qv::Model*> loaded_model{nullptr};
std::mutex loading;

// A text in double quotes with escapes, as the diagnostic form of an error writes its message.
std::string quoted(const std::string& text) {
  const std::string debug = qv::pyerror_debug_text(qv::PyError::value(text));  // Value("...")
  const std::size_t open = debug.find('(');
  return debug.substr(open + 1, debug.size() - open - 2);
}

}  // namespace

qv::Model build_chemistry_model(std::string_view pack_text) {
  qv::PackLoad load = qv::load_pack(pack_text);
  if (!load.ok()) qv::panic("the bundled model data is valid: " + quoted(load.error));
  qv::Model model = std::move(*load.model);
  model.native = dispatch_native_procedure;
  set_customary_units(model);
  return model;
}

void set_customary_units(qv::Model& model) {
  for (qv::Procedure& procedure : model.procedures) {
    for (const auto& [symbol, unit] : dispatch_customary_units(procedure.key)) {
      for (qv::OutputSpec& output : procedure.outputs) {
        if (std::string_view(output.symbol) == symbol) output.customary_unit = std::string(unit);
      }
      for (const qv::InputSpec& input : procedure.inputs) {
        if (std::string_view(input.symbol) == symbol) procedure.input_customary_units.emplace_back(symbol, unit);
      }
    }
  }
}

void init_chemistry_model() {
  std::optional<std::string_view> text = qv::data::embedded_document("chemistry-pack.json");
  // A pack left out of the build reads as an empty document, which the loader refuses.
  static const qv::Model* const model = new qv::Model(build_chemistry_model(text.value_or("")));
  loaded_model.store(model, std::memory_order_release);
}

void force_chemistry_model() {
  if (loaded_model.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> hold(loading);
  if (loaded_model.load(std::memory_order_acquire)) return;
  init_chemistry_model();
}

const qv::Model& chemistry_model() {
  force_chemistry_model();
  return *loaded_model.load(std::memory_order_acquire);
}

}  // namespace chem
