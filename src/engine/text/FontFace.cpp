/*
 * Opens font files, shapes text with HarfBuzz and extracts glyph outlines with FreeType. Both
 * libraries read the same bytes in memory, and `Open` keeps one face for each path. `Shape`
 * reports its measures in ems, while `Outline` scales to a given em size and flattens curves into
 * the straight edges that a `DistanceField` takes.
 */
#include "engine/text/FontFace.h"

#include "engine/content/ContentFiles.h"
#include "engine/core/Global.h"
#include "engine/math/Scalar.h"

#include <ft2build.h>
#include <hb.h>
#include <map>
#include <utility>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Engine {
namespace {

// A map's elements stay where they are when others are added, so references from `FontFace::Open`
// can be held.
struct OpenFaces {
    std::map<std::string, FontFace> byPath;
};

/// Turns the curves of an outline into edges.
struct Flattener {
    static Flattener& From(void* user) { return *static_cast<Flattener*>(user); }

    glm::vec2 Point(const FT_Vector* point) const { return glm::vec2(point->x, point->y) * scale; }

    // The edge starts at the old pen position, and the pen moves on to its end.
    void LineTo(glm::vec2 end) { edges.push_back({std::exchange(pen, end), end}); }

    // The number of steps grows with the root of the control polygon's length: a length of 16
    // gives 1.5 * 4 = 6 edges. The end point is added as given, not computed, so that contours
    // close exactly.
    void CubicTo(glm::vec2 first, glm::vec2 second, glm::vec2 end) {
        constexpr float stepsPerRootOfLength = 1.5f;
        const glm::vec2 start = pen;
        const float length = distance(start, first) + distance(first, second) + distance(second, end);
        const int steps = CeilToInt(stepsPerRootOfLength * std::sqrt(length));
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float s = 1 - t;
            LineTo(s * s * s * start + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * end);
        }
        LineTo(end);
    }

    float scale;
    glm::vec2 pen{0};
    std::vector<OutlineEdge> edges;
};

// Callbacks for `FT_Outline_Decompose`, which goes on as long as they return 0. It closes each
// contour with a line back to its start.
constexpr FT_Outline_Funcs flattening{
    .move_to =
        [](const FT_Vector* to, void* user) {
            Flattener& self = Flattener::From(user);
            self.pen = self.Point(to);
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            Flattener& self = Flattener::From(user);
            self.LineTo(self.Point(to));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            Flattener& self = Flattener::From(user);
            // Raises the quadratic curve to an equal cubic one. On one axis, a start of 0, control
            // of 3 and end of 6 give the controls 2 and 4.
            const glm::vec2 pull = 2.f * self.Point(control);
            self.CubicTo((self.pen + pull) / 3.f, (self.Point(to) + pull) / 3.f, self.Point(to));
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            Flattener& self = Flattener::From(user);
            self.CubicTo(self.Point(first), self.Point(second), self.Point(to));
            return 0;
        },
};

} // namespace

// Also frees a half-built face: when the `FontFace` constructor throws, this member is already
// complete and is destroyed. The blob is released last because the FreeType face reads its bytes
// without copying them.
struct FontFace::Handles {
    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
        hb_blob_destroy(file);
    }

    hb_blob_t* file = nullptr;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr; ///< Goes with the library.
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    float emsPerUnit = 0;
};

// Constructs a face only for a new path. If that throws, nothing is stored and the next call tries
// again.
FontFace& FontFace::Open(const std::string& path) {
    return Global<OpenFaces>().byPath.try_emplace(path, path).first->second;
}

FontFace::FontFace(const std::string& path) : handles(std::make_unique<Handles>()) {
    handles->file = hb_blob_create_from_file(ContentFiles::Locate(path).c_str());
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(handles->file, &length));
    if (FT_Init_FreeType(&handles->library) != 0 ||
        FT_New_Memory_Face(handles->library, bytes, length, 0, &handles->outlines) != 0 ||
        !FT_IS_SCALABLE(handles->outlines))
        throw ContentError(path, "This is not a scalable font");

    hb_face_t* face = hb_face_create(handles->file, 0);
    handles->shaper = hb_font_create(face);
    // The shaper holds its own reference to the face.
    hb_face_destroy(face);
    // With 1000 units to the em, an advance of 500 becomes 0.5.
    handles->emsPerUnit = 1.f / handles->outlines->units_per_EM;
}

// Defined here, where `Handles` is a complete type, as `unique_ptr` needs to delete it.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t letter) const {
    // Index 0 stands for a missing glyph.
    return FT_Get_Char_Index(handles->outlines, letter) != 0;
}

float FontFace::Ascent() const {
    return handles->outlines->ascender * handles->emsPerUnit;
}

float FontFace::LineHeight() const {
    // The descender is normally negative, so subtracting it adds the depth below the baseline: 800
    // and -200 of 1000 units give 1 em.
    return (handles->outlines->ascender - handles->outlines->descender) * handles->emsPerUnit;
}

void FontFace::Shape(std::u32string_view text, std::size_t first, std::size_t count,
                     std::string_view language, std::vector<ShapedGlyph>& glyphs) {
    // Ligatures would hold letters together when the others are spaced out.
    constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = handles->buffer;
    hb_buffer_clear_contents(buffer);
    // Passes the whole text with the range to shape, so that HarfBuzz sees the neighbouring
    // letters. Cluster values therefore index the whole text, not the range.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), text.size(), first,
                        count);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(language.data(), language.size()));
    // Fills in only what is still unset, here the script, so direction and language must be set
    // before.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->shaper, buffer, &noLigatures, 1);

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // Appends to `glyphs` and leaves earlier entries in place, so several runs can share one
    // vector. A new HarfBuzz font is scaled in font units, hence the same factor as for FreeType.
    for (unsigned i = 0; i < hb_buffer_get_length(buffer); ++i)
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance * handles->emsPerUnit,
                          glm::vec2(places[i].x_offset, places[i].y_offset) * handles->emsPerUnit});
}

std::vector<OutlineEdge> FontFace::Outline(std::uint32_t glyph, float emSize) {
    Flattener flattener{emSize * handles->emsPerUnit};
    // Unscaled loading keeps the points in font units, which the flattener's factor converts. A
    // glyph that fails to load or has no contours yields no edges.
    if (FT_Load_Glyph(handles->outlines, glyph, FT_LOAD_NO_SCALE) == 0)
        FT_Outline_Decompose(&handles->outlines->glyph->outline, &flattening, &flattener);
    return std::move(flattener.edges);
}

} // namespace Engine
