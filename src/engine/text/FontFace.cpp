#include "engine/text/FontFace.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Log.h"

namespace {

struct FontFile {
  std::string path;
  int index = 0;
};

void AskFontconfig(const char* pattern, FontFile& file) {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  FcObjectSet* facts = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  FcFontSet* found = FcFontList(nullptr, wanted, facts);
  FcChar8* path = nullptr;
  if (found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch) {
    file.path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
  }
  if (found) FcFontSetDestroy(found);
  FcObjectSetDestroy(facts);
  FcPatternDestroy(wanted);
}

/// Starting fontconfig reads the cache of every installed font, so the usual place is tried first.
FontFile Locate(const FontFace::Source& source) {
  FontFile file{std::string("/usr/share/fonts/opentype/") + source.usualFile, source.usualIndex};
  if (!std::filesystem::exists(file.path)) AskFontconfig(source.pattern, file);
  return file;
}

FT_F26Dot6 ToFixed(float pixels) {
  return std::lround(pixels * 64);
}

Bitmap ToWhitePixels(const FT_Bitmap& coverage) {
  Bitmap pixels(int(coverage.width), int(coverage.rows));
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      pixels.at(x, y) = {255, 255, 255, coverage.buffer[y * coverage.pitch + x]};
    }
  }
  return pixels;
}

/// The file mapped into memory, read only as it is touched.
struct Mapping {
  void* data = nullptr;
  std::size_t length = 0;
};

hb_blob_t* MapFile(const std::string& path, Mapping& mapping) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat facts{};
  if (file < 0) return hb_blob_get_empty();
  if (fstat(file, &facts) == 0 && facts.st_size > 0) {
    void* data = mmap(nullptr, static_cast<std::size_t>(facts.st_size), PROT_READ, MAP_PRIVATE, file, 0);
    if (data != MAP_FAILED) mapping = {data, static_cast<std::size_t>(facts.st_size)};
  }
  close(file);
  if (!mapping.data) return hb_blob_get_empty();
  return hb_blob_create(static_cast<const char*>(mapping.data), static_cast<unsigned>(mapping.length),
                        HB_MEMORY_MODE_READONLY, new Mapping(mapping), [](void* owned) {
                          const auto* mapped = static_cast<Mapping*>(owned);
                          munmap(mapped->data, mapped->length);
                          delete mapped;
                        });
}

int NextId() {
  static int last = 0;
  return ++last;
}

}  // namespace

/// HarfBuzz measures and FreeType draws, both from one mapping of the file.
struct FontFace::Loaded {
  explicit Loaded(const FontFile& file)
      : index(file.index),
        blob(MapFile(file.path, mapping)),
        face(hb_face_create(blob, index)),
        font(hb_font_create(face)),
        emsPerUnit(1.0f / float(hb_face_get_upem(face))) {
    if (hb_face_get_glyph_count(face) == 0) Log::Fault("Cannot read the font {}", file.path);
    ForgetCheckedPages();
  }

  /// HarfBuzz checks each table the first time it is used, and FreeType reads each letter's outline and the
  /// pieces it shares with others; a page once read stays in the process's memory. Drawn in Chinese, a run
  /// of screens reads some 17 MB of the CJK file for letters that the atlas then keeps, so the pages read are
  /// given back after the tables' check and after every few dozen letters measured or drawn.
  void ForgetCheckedPages() {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(font, U'a', &glyph);
    hb_glyph_extents_t ink{};
    hb_font_get_glyph_extents(font, glyph, &ink);
    hb_buffer_add_utf8(buffer, "a", 1, 0, 1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    hb_buffer_clear_contents(buffer);
    ForgetReadPages();
  }

  void ForgetReadPages() {
    // A private mapping of a file that is never written: its pages are read from the file again if need be.
    if (mapping.data) madvise(mapping.data, mapping.length, MADV_DONTNEED);
    lettersSinceForgotten = 0;
  }

  /// Letters measured or drawn: each reads its outline, and the system maps the 64 KB around each page read,
  /// so that in the CJK file, whose letters lie far apart, 128 letters kept 6 to 8 MB.
  void CountLetters(int count) {
    constexpr int LettersBetweenForgetting = 32;
    lettersSinceForgotten += count;
    if (lettersSinceForgotten >= LettersBetweenForgetting) ForgetReadPages();
  }

  ~Loaded() {
    if (library) FT_Done_FreeType(library);
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
  }

  /// Opened only once something is drawn.
  FT_Face Outlines() {
    if (!library && FT_Init_FreeType(&library) == 0) {
      unsigned length = 0;
      const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(blob, &length));
      FT_New_Memory_Face(library, bytes, length, index, &outlines);
    }
    return outlines;
  }

  void Grow(FT_Glyph& glyph, float pixels) const {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
  }

  GlyphShape Measure(FontFace* owner, hb_codepoint_t glyph, const hb_glyph_position_t& position) const {
    hb_glyph_extents_t ink{};
    hb_font_get_glyph_extents(font, glyph, &ink);
    return {.face = ink.width != 0 && ink.height != 0 ? owner : nullptr,
            .index = glyph,
            .advance = float(position.x_advance) * emsPerUnit,
            .offset = Vec2(position.x_offset, position.y_offset) * emsPerUnit,
            .inkMin = Vec2(ink.x_bearing, ink.y_bearing + ink.height) * emsPerUnit,
            .inkMax = Vec2(ink.x_bearing + ink.width, ink.y_bearing) * emsPerUnit};
  }

  int index;
  Mapping mapping;
  hb_blob_t* blob;
  hb_face_t* face;
  hb_font_t* font;
  hb_buffer_t* buffer = hb_buffer_create();
  float emsPerUnit;
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;
  int lettersSinceForgotten = 0;
};

FontFace::FontFace(Source source) : _source(source), _id(NextId()) {}
FontFace::~FontFace() = default;

FontFace::Loaded& FontFace::loaded() {
  if (!_loaded) _loaded = std::make_unique<Loaded>(Locate(_source));
  return *_loaded;
}

bool FontFace::Has(char32_t character) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(loaded().font, character, &glyph);
}

void FontFace::Shape(std::u32string_view characters, std::span<GlyphShape> shapes) {
  // Texts are typed out and coloured letter by letter, so letters must not fuse.
  static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                            HB_FEATURE_GLOBAL_END};
  hb_buffer_t* buffer = loaded().buffer;
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(characters.data()), int(characters.size()), 0,
                      -1);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(_loaded->font, buffer, &NoLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  // Backwards, so that a character that became several glyphs keeps its first.
  for (unsigned i = count; i-- > 0;) {
    shapes[glyphs[i].cluster] = _loaded->Measure(this, glyphs[i].codepoint, positions[i]);
  }
  _loaded->CountLetters(static_cast<int>(count));
}

GlyphBitmap FontFace::Rasterize(std::uint32_t index, float size, float outline, float shift) {
  FT_Face face = loaded().Outlines();
  if (!face || FT_Set_Char_Size(face, 0, ToFixed(size), 72, 72) != 0) return {};
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_Outline_Translate(&face->glyph->outline, ToFixed(shift), 0);
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
  if (outline > 0) _loaded->Grow(glyph, outline);

  GlyphBitmap result;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    result = {ToWhitePixels(drawn->bitmap), drawn->left, drawn->top};
  }
  FT_Done_Glyph(glyph);
  _loaded->CountLetters(1);
  return result;
}
