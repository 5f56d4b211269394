/*
 * Writes an object graph as indented JSON, starting at the root and following references depth
 * first. `std::visit` picks the `Render` overload for what an id or a value holds, and the text
 * grows in `json` by way of `Append`. Nesting and length are both limited, so that a damaged graph
 * ends in a `StreamError`.
 */
#include "services/saves/stream/JsonRendering.h"

#include "framework/json/JSONNodeWriter.h"

#include <fmt/format.h>

namespace Vornhalt::Saves {
namespace {

/// A cycle ends here too.
constexpr int deepestNesting = 64;
constexpr std::size_t longestDocument = 4 << 20;

std::string Space(int depth) {
    constexpr int blanksPerLevel = 3;
    return std::string(blanksPerLevel * depth, ' ');
}

/// Each `Render` is given the depth that its subject stands at.
class Renderer {
public:
    explicit Renderer(const ObjectGraph& graph) : graph(graph) {}

    void Render(Reference reference, int depth) {
        // The root stands at depth 0 and each holder adds one, so an object at depth 64 is still
        // written and one at 65 throws.
        if (depth > deepestNesting)
            throw StreamError("The objects are nested too deeply, or hold themselves");
        std::visit([&](const auto& object) { Render(object, depth); }, graph.At(reference));
    }

    std::string json;

private:
    void Render(const ClassObject& object, int depth) {
        Append("\n" + Space(depth) + "{\n");
        for (std::size_t i = 0; i < object.values.size(); ++i) {
            Append((i == 0 ? "" : ",\n") + Space(depth));
            // Names and values run in parallel: `memberNames[i]` belongs to `values[i]`.
            Render(object.info->memberNames[i], depth);
            Append(" : ");
            RenderValue(object.values[i], depth + 1);
        }
        Append("\n" + Space(depth) + "}\n");
    }

    void Render(const BinaryArray& array, int depth) {
        Append(Space(depth) + "[\n");
        for (std::size_t i = 0; i < array.values.size(); ++i) {
            // Objects and arrays bring their own indentation and line end. A value held directly
            // has neither, so both are added around it here.
            const bool isBare = !std::holds_alternative<Reference>(array.values[i]);
            Append((i == 0 ? "" : ",\n") + (isBare ? Space(depth) + " " : ""));
            RenderValue(array.values[i], depth + 1);
            Append(isBare ? "\n" : "");
        }
        Append(Space(depth) + "]\n");
    }

    void RenderValue(const Value& value, int depth) {
        std::visit([&](const auto& held) { Render(held, depth); }, value);
    }

    void Render(const std::string& text, int) { Append('"' + ZunJSON::JSONNodeWriter::Escape(text) + '"'); }
    void Render(std::monostate, int) { Append(R"("")"); }
    void Render(bool flag, int) { Append(flag ? R"("True")" : R"("False")"); }
    template <class Number>
    void Render(Number number, int) {
        Append(fmt::format(R"("{}")", number));
    }

    void Append(std::string_view text) {
        json += text;
        // Checked at each append, because an object with several holders is written out again for
        // each of them: a small graph without a cycle can still grow into a huge text.
        if (json.size() > longestDocument)
            throw StreamError("The objects are too many");
    }

    const ObjectGraph& graph;
};

} // namespace

std::string ToJson(const ObjectGraph& graph) {
    Renderer renderer(graph);
    renderer.Render(Reference{graph.rootId}, 0);
    return std::move(renderer.json);
}

} // namespace Vornhalt::Saves
