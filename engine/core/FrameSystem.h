#pragma once
// FrameSystem: a per-frame service of the engine (input, physics, animation, tweens,
// drawing) that plugs into fixed points of the frame. Systems run in the order they were
// added to the Engine. One frame:
//
//   1. start() of components that are due
//   2. beforeUpdate()            input: touches and keys for this frame
//   3. per fixed 0.02 s step:    components' fixedUpdate(), then fixedUpdate(step)  (physics)
//   4. components' update()
//   5. resumed routines
//   6. update()                  animation, tweens, particles
//   7. components' lateUpdate(), then lateUpdate()
//   8. endOfFrame() routines
//   9. destroys that are due, then a requested scene load
//  10. draw()                    drawing and presenting the frame
namespace engine {

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void beforeUpdate() {}
    virtual void fixedUpdate(double step) { (void)step; }
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void draw() {}
    // After the objects of the previous scene were destroyed and the new scene was loaded.
    virtual void sceneLoaded() {}
};

}  // namespace engine
