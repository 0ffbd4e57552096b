#include "engine/particles/MeshGraphic.h"

namespace engine {

const std::vector<UIVertex>& MeshGraphic::mesh() {
  if (dirty_) {
    quads_.clear();
    populateMesh(quads_);
    dirty_ = false;
  }
  return quads_;
}

}  // namespace engine
