#pragma once
// MeshGraphic: an interface graphic that fills its own mesh of quads (four vertices each,
// with position in its object's units, colour and texture coordinate) and names its main
// texture. It rebuilds the mesh when marked dirty; drawing components that change every
// frame mark themselves dirty every frame. "maskable": masks clip it.
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

struct UIVertex {
  Vector3 position;
  Color color;
  Vector2 uv;
};

class MeshGraphic : public Component {
public:
  bool maskable = true;

  void setAllDirty() { dirty_ = true; }
  bool dirty() const { return dirty_; }
  // The quads, rebuilt first when dirty.
  const std::vector<UIVertex>& mesh();
  // Resource path of the texture the quads sample ("" for none).
  virtual std::string mainTexture() const { return {}; }

protected:
  MeshGraphic() = default;
  MeshGraphic(const MeshGraphic& other) : Component(other), maskable(other.maskable) {}
  // Appends the quads; `quads` arrives empty.
  virtual void populateMesh(std::vector<UIVertex>& quads) = 0;

private:
  std::vector<UIVertex> quads_;
  bool dirty_ = true;
};

}  // namespace engine
