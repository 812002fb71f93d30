#pragma once

/// Replaces every scene with a page that shows the whole widget kit, in four languages.
void ShowGallery();
