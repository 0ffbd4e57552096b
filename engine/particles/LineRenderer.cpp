#include "engine/particles/LineRenderer.h"

#include "engine/Transform.h"

namespace engine {

void LineRenderer::setPosition(int index, Vector3 p) {
  if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::getPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vector3{};
}

std::vector<Vector3> LineRenderer::worldPositions() const {
  if (useWorldSpace || !transform()) return positions;
  const Transform& t = *transform();
  std::vector<Vector3> out;
  for (Vector3 p : positions) out.push_back(t.position() + t.rotation().rotate(Vector3::scale(p, t.lossyScale())));
  return out;
}

}  // namespace engine
