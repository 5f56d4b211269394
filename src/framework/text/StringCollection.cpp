/*
 * Hands each member of a text table and of its rows to Engine::Fields under a name, so a new
 * member needs a line here to be described too.
 */
#include "framework/text/StringCollection.h"

#include "engine/content/Fields.h"

namespace Vornhalt::StoryTellers {

void StringCollectionEntry::Describe(Engine::Fields& fields) {
    fields("uid", uid);
    fields("code", code);
    fields("agent", agent);
    fields("area", area);
    fields("audio", audio);
    fields("text", text);
    fields("meta", meta);
}

void StringCollection::Describe(Engine::Fields& fields) {
    fields("name", name);
    fields("entries", entries);
}

} // namespace Vornhalt::StoryTellers
