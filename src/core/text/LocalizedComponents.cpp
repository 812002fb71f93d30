/*
 * Writes a key's text or picture into a drawing component on the same node, on the first frame or
 * on request.
 */
#include "core/text/LocalizedComponents.h"

#include "core/text/Localize.h"
#include "engine/base/Log.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/UIImage.h"
#include "engine/scene/Node.h"
#include "engine/text/UIText.h"

void LocalizedComponent::OnFirstFrame() {
  if (!setOnStart) return;
  // Checked before Apply, because Localize would put the key itself on the label.
  if (HasText(key)) return Apply();
  Log::Fault("指定のキーは存在しない: {}, node: {}", key, node().name);
}

void LocalizedText::UpdateText() {
  node().Get<UIText>()->SetText(Localize(key));
}

std::string LocalizedText::text() {
  UpdateText();
  return node().Get<UIText>()->text();
}

void LocalizedSprite::UpdateSprite() {
  slot() = LocalizeSprite(key);
}

SpriteSlot& LocalizedSprite::slot() const {
  // UIImage takes precedence when the node has both.
  const auto image = node().Get<UIImage>();
  return image ? image->sprite : node().Get<SpriteRenderer>()->sprite;
}
