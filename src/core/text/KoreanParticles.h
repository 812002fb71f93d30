#pragma once

#include <string>

/// Korean particles written both ways after a placeholder, "{0}(이)가" or "{0}이(가)", become the one that
/// the word before them takes: 이/가, 은/는, 을/를, 과/와 and (으)로, by whether its last syllable (or digit,
/// as read aloud) ends in a consonant. After a letter that is not Korean they stay written both ways.
/// `FormatText` does this to every text it fills.
std::string ResolveKoreanParticles(std::string text);
