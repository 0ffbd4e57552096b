// The layout of every scene of the build list and every panel, at a small phone, the reference
// screen and a tall phone, as a player sees it: a control whose centre another ray target covers,
// a text that does not fit its rectangle, two texts of one panel drawn over each other, a control
// off the screen, a modal panel under the screen mask it raises and things of the screen below
// drawn above that mask. Faults in the panels of the main road fail; the rest are listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/LinkLayers.h"
#include "app/Registrations.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/services/Services.h"
#include "shell/TeachMessage.h"
#include "shell/ports/TeachProPort.h"
#include "shell/print_Etc.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/FarmPlayer.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/ShippedSettings.h"
#include "tests/support/TempFolder.h"
#include "ui/SceneObjects.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/save_last_ui.h"

namespace {

namespace fs = std::filesystem;

struct Size {
    int w, h;
};
const Size kSizes[] = {{360, 640}, {720, 1280}, {1080, 2340}};

// The scenes and panels a new player goes through, and the tutorial's steps.
const std::set<std::string> kMainRoad = {
    "FB_login",         "ui/UI_SignUp",     "tpe_1",
    "ui/ShopChoose",    "ui/GroceriesShop", "ui/Groceries_UI",
    "ui/NuSun_Shop",    "ui/NusumExchange", "ui/SellFruitMessage_v2",
    "ui/map_choose",    "ui/map_card",      "ui/find_nubuV2",
    "Mail/UI_Mail",     "ui/Mail_InSide",   "ui/ui_notian_",
    "ui/UI_NewNubuTip", "ui/System_Info",   "obj/TeachPlayer/TeachMessage",
};

bool onMainRoad(const std::string& where) {
    return kMainRoad.contains(where) || where.starts_with("obj/TeachPlayer/Teachobj");
}

std::string pathOf(const engine::GameObject* g, const engine::GameObject* top) {
    std::string path = g->name();
    for (const engine::Transform* t = g->transform()->parent(); t && g != top; t = t->parent()) {
        path = t->gameObject()->name() + "/" + path;
        if (t->gameObject() == top) break;
    }
    return path;
}

bool under(const engine::GameObject* g, const engine::GameObject* top) {
    for (const engine::Transform* t = g->transform(); t; t = t->parent())
        if (t->gameObject() == top) return true;
    return false;
}

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, top-left origin
    float area() const { return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0); }
    Box meet(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

Box mapped(const engine::Affine2& m, float lx0, float ly0, float lx1, float ly1) {
    Box b{1e30f, 1e30f, -1e30f, -1e30f};
    for (float x : {lx0, lx1})
        for (float y : {ly0, ly1}) {
            float px, py;
            m.apply(x, y, px, py);
            b.x0 = std::min(b.x0, px), b.y0 = std::min(b.y0, py);
            b.x1 = std::max(b.x1, px), b.y1 = std::max(b.y1, py);
        }
    return b;
}

// A graphic drawn now, some of it on the screen.
bool visible(const engine::DrawItem& item, int w, int h) {
    if (!item.graphic || !item.draws || item.alpha * item.graphic->color.a < 0.02f) return false;
    if (auto* text = dynamic_cast<engine::Text*>(item.graphic); text && text->text.empty()) return false;
    engine::RectTransform* rect = item.graphic->rectTransform();
    if (!rect) return false;
    engine::Rect r = rect->rect();
    Box b = mapped(item.toScreen, r.xMin(), r.yMin(), r.xMax(), r.yMax());
    if (item.clip) b = b.meet(Box{item.clip->x0, item.clip->y0, item.clip->x1, item.clip->y1});
    return b.area() > 0 && b.meet(Box{0, 0, static_cast<float>(w), static_cast<float>(h)}).area() > 0;
}

// The part of the screen an object belongs to: the child of its root canvas that holds it.
const engine::GameObject* part(const engine::GameObject* g) {
    const engine::Transform* t = g->transform();
    for (; t->parent(); t = t->parent()) {
        auto* c = t->parent()->gameObject()->getComponent<engine::Canvas>();
        if (c && c->isRootCanvas()) break;
    }
    return t->gameObject();
}

// Fits every active root canvas to a w x h screen, lays it out and lists what is drawn now.
void layOut(int w, int h, engine::CameraView& view, engine::DrawList& list) {
    for (engine::GameObject* root : engine::Engine::current()->rootObjects()) {
        if (!root->activeInHierarchy()) continue;
        for (engine::Canvas* c : root->getComponentsInChildren<engine::Canvas>()) {
            if (!c->enabled() || !c->isRootCanvas()) continue;
            c->fitToScreen();
            if (auto* r = dynamic_cast<engine::RectTransform*>(c->transform()))
                engine::LayoutRebuilder::forceRebuildLayoutImmediate(*r);
        }
    }
    engine::Camera* cam = engine::Camera::main();
    if (cam) view = cam->view();
    list.build(cam ? &view : nullptr, w, h);
}

// One look at the screen as it is drawn now: the findings about the objects under `top` (all
// objects when null), each as "object: problem".
class Look {
public:
    Look(int w, int h) : w_(w), h_(h) { layOut(w, h, view_, list_); }

    std::vector<std::string> findings(const engine::GameObject* top) {
        top_ = top;
        out_.clear();
        controls();
        texts();
        mask();
        return out_;
    }

private:
    bool mine(const engine::GameObject* g) const { return !top_ || under(g, top_); }
    std::string name(const engine::GameObject* g) const { return pathOf(g, top_); }
    void add(const engine::GameObject* g, const std::string& problem) { out_.push_back(name(g) + ": " + problem); }

    const engine::DrawItem* itemOf(const engine::GameObject* g) const {
        for (const engine::DrawItem& item : list_.items())
            if (item.graphic && item.graphic->gameObject() == g) return &item;
        return nullptr;
    }

    // The group a scene object belongs to: the child of its root canvas that holds it.
    const engine::GameObject* group(const engine::GameObject* g) const { return top_ ? top_ : part(g); }

    // A drawer slid shut (or sliding shut) keeps its controls off the screen on purpose.
    static bool inClosedDrawer(const engine::GameObject* g) {
        for (const engine::Transform* t = g->transform(); t; t = t->parent())
            for (auto* move : t->gameObject()->getComponents<lerp_move_ani_public>())
                if (!move->go_move) return true;
        return false;
    }

    bool underAMask(const engine::DrawItem& item) const {
        const auto& items = list_.items();
        for (std::size_t i = static_cast<std::size_t>(&item - items.data()) + 1; i < items.size(); ++i) {
            engine::Graphic* g = items[i].graphic;
            if (g && visible(items[i], w_, h_) && (g == ui::maskImage() || g->gameObject()->name() == "dim"))
                return true;
        }
        return false;
    }

    void controls() {
        std::vector<engine::Selectable*> all;
        for (const engine::DrawItem& item : list_.items()) {
            if (!item.graphic || !item.interactable) continue;
            for (engine::Transform* t = item.graphic->transform(); t; t = t->parent())
                for (auto* s : t->gameObject()->getComponents<engine::Selectable>())
                    if (s->enabled() && s->isInteractable() && std::find(all.begin(), all.end(), s) == all.end())
                        all.push_back(s);
        }
        for (engine::Selectable* s : all) {
            engine::GameObject* g = s->gameObject();
            if (!mine(g) || inClosedDrawer(g)) continue;
            auto* rect = dynamic_cast<engine::RectTransform*>(g->transform());
            engine::Affine2 m;
            if (!rect || !engine::DrawList::localToScreen(*rect, m)) continue;
            engine::Rect r = rect->rect();
            Box b = mapped(m, r.xMin(), r.yMin(), r.xMax(), r.yMax());
            if (b.area() < 1) continue;  // shrunk to nothing (a pop-up not shown yet)
            float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
            const engine::DrawItem* own = itemOf(g);
            if (!own && s->targetGraphic) own = itemOf(s->targetGraphic->gameObject());
            if (own && own->clip && !own->clip->contains(cx, cy)) continue;  // scrolled out of its view
            if (cx < 0 || cy < 0 || cx >= static_cast<float>(w_) || cy >= static_cast<float>(h_)) {
                add(g, "lies outside the screen");
                continue;
            }
            if (!dynamic_cast<engine::Button*>(s) && !dynamic_cast<engine::Toggle*>(s)) continue;
            std::vector<engine::GameObject*> hits = list_.raycast({cx, static_cast<float>(h_) - cy});
            if (hits.empty()) {
                add(g, "is not hit at its centre");
                continue;
            }
            engine::GameObject* hit = hits.front();
            if (under(hit, g)) continue;
            // Under the raised screen mask or a panel's dimming the controls below are meant to be out of reach.
            if (!top_ && (hit == mask_() || hit->name() == "dim" || (own && underAMask(*own)))) continue;
            add(g, "is covered by " + pathOf(hit, nullptr));
        }
    }

    void texts() {
        struct Shown {
            engine::Text* text;
            std::vector<Box> lines;
        };
        std::map<const engine::GameObject*, std::vector<Shown>> groups;
        for (const engine::DrawItem& item : list_.items()) {
            auto* text = dynamic_cast<engine::Text*>(item.graphic);
            if (!text || !visible(item, w_, h_) || !mine(text->gameObject())) continue;
            const engine::TextLayoutResult& l = text->layout();
            engine::Rect r = text->rectTransform()->rect();
            Box whole = mapped(item.toScreen, r.xMin(), r.yMin(), r.xMax(), r.yMax());
            if (item.clip && whole.meet(Box{item.clip->x0, item.clip->y0, item.clip->x1, item.clip->y1}).area() <= 0)
                continue;  // scrolled out of its view
            const float glyphHeight = l.glyphs.empty() ? 0 : l.glyphs.front().height;
            const bool cut = std::any_of(l.glyphs.begin(), l.glyphs.end(), [](const auto& q) { return !q.visible; });
            float wide = 0;
            for (const engine::TextLine& line : l.lines) wide = std::max(wide, line.width);
            const float tall = l.lines.empty() ? 0 : l.lines.back().top + glyphHeight - l.lines.front().top;
            if (cut)
                add(text->gameObject(), "its lines are cut");
            else if (wide > r.width + 1 || tall > r.height + 2)
                add(text->gameObject(), "its lines overflow its rectangle");
            Shown shown{text, {}};
            for (const engine::TextLine& line : l.lines) {
                if (line.glyphCount == 0 || line.width <= 0) continue;
                const engine::GlyphQuad& first = l.glyphs[static_cast<std::size_t>(line.firstGlyph)];
                float left = r.x + first.x, top = r.yMax() - line.top;
                Box b = mapped(item.toScreen, left, top - glyphHeight, left + line.width, top);
                if (item.clip) b = b.meet(Box{item.clip->x0, item.clip->y0, item.clip->x1, item.clip->y1});
                if (b.area() > 0) shown.lines.push_back(b);
            }
            groups[group(text->gameObject())].push_back(std::move(shown));
        }
        for (auto& [g, list] : groups)
            for (std::size_t i = 0; i < list.size(); ++i)
                for (std::size_t j = i + 1; j < list.size(); ++j) {
                    if (list[i].text->text == list[j].text->text) continue;  // a shadow copy
                    bool over = false;
                    for (const Box& a : list[i].lines)
                        for (const Box& b : list[j].lines)
                            if (a.meet(b).area() > 0.3f * std::min(a.area(), b.area())) over = true;
                    if (over) add(list[i].text->gameObject(), "is drawn over " + name(list[j].text->gameObject()));
                }
    }

    engine::GameObject* mask_() const {
        engine::Image* img = ui::maskImage();
        return img ? img->gameObject() : nullptr;
    }

    // The screen mask, and the dimming a log-in panel lays over the screen below it ("dim").
    void mask() {
        const auto& items = list_.items();
        for (std::size_t at = 0; at < items.size(); ++at) {
            engine::Graphic* dim = items[at].graphic;
            if (!dim || !visible(items[at], w_, h_)) continue;
            if (dim == ui::maskImage())
                maskAt(at, nullptr, "the screen mask");
            else if (dim->gameObject()->name() == "dim" && dim->transform()->parent())
                maskAt(at, dim->transform()->parent()->gameObject(),
                       "the dimming of " + pathOf(dim->gameObject(), nullptr));
        }
    }

    // Over the mask at `at`: the open windows and the panel that dims (`panel`) only.
    void maskAt(std::size_t at, const engine::GameObject* panel, const std::string& what) {
        const auto& items = list_.items();
        auto open = [&](const engine::GameObject* g) {
            if (panel) return under(g, panel);
            for (const auto& w : save_last_ui::last_ui)
                if (w && under(g, w.get())) return true;
            return false;
        };
        std::set<const engine::GameObject*> told;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i == at || !visible(items[i], w_, h_)) continue;
            const engine::GameObject* g = items[i].graphic->gameObject();
            if (i < at && !panel && top_ && under(g, top_) && told.insert(top_).second)
                out_.push_back(name(top_) + ": is drawn under " + what);
            if (i > at && !open(g) && !(!panel && top_ && under(g, top_))) {
                const engine::GameObject* owner = part(g);
                if (told.insert(owner).second) out_.push_back(pathOf(owner, nullptr) + ": is drawn above " + what);
            }
        }
    }

    int w_, h_;
    engine::CameraView view_;
    engine::DrawList list_;
    const engine::GameObject* top_ = nullptr;
    std::vector<std::string> out_;
};

class LayoutCheckTest : public testsupport::CleanWorld, public ::testing::WithParamInterface<Size> {
protected:
    LayoutCheckTest() {
        fs::create_directories(temp.path() / "data");
        platform::Services::install(
            std::make_unique<platform::Services>(testsupport::shippedSettings(temp.path() / "data")));
        app::registerAllComponents(eng.registry());
        app::linkLayers();
        engine::Text::setDefaultFont(engine::Font::open(engine::Font::defaultPath));
        engine::Screen::setSize(GetParam().w, GetParam().h);
    }
    ~LayoutCheckTest() override {
        for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
        engine::Text::setDefaultFont(nullptr);
    }

    bool load(const std::string& scene) {
        if (eng.scenes().loadNow(scene)) return true;
        note(scene, "the scene does not load");
        return false;
    }
    void note(const std::string& where, const std::string& finding) { found[where].insert(finding); }
    void look(const std::string& where, const engine::GameObject* top) {
        for (const std::string& f : Look(GetParam().w, GetParam().h).findings(top)) note(where, f);
    }

    // Fails on the main road's findings; prints the rest.
    void report() {
        std::ostringstream listed;
        for (const auto& [where, findings] : found)
            for (const std::string& f : findings) {
                const std::string line = where + ": " + f;
                if (onMainRoad(where))
                    ADD_FAILURE() << "on the main road at " << GetParam().w << "x" << GetParam().h << ": " << line;
                else
                    listed << "  " << line << "\n";
            }
        if (!listed.str().empty())
            std::cout << "layout findings at " << GetParam().w << "x" << GetParam().h << ":\n" << listed.str();
    }

    TempFolder temp;
    engine::Engine eng{testsupport::manualOptions(5, engine::DateTime::fromParts(2024, 3, 1, 8, 0, 0))};
    std::map<std::string, std::set<std::string>> found;
};

TEST_P(LayoutCheckTest, EveryScene) {
    ASSERT_TRUE(eng.scenes().readBuildList());
    // The log-in screen with each of its panels open.
    for (const char* button : {"guest_button", "creat_button", "account_button"}) {
        if (!load("FB_login")) break;
        eng.step(30);
        engine::GameObject* g = engine::GameObject::find(std::string("login_buttons/") + button);
        if (auto* b = g ? g->getComponent<engine::Button>() : nullptr) b->press();
        eng.step(60);
        look("FB_login", nullptr);
    }
    for (const std::string& scene : eng.scenes().buildList()) {
        if (!load(scene)) continue;
        eng.step(30);
        look(scene, nullptr);
    }
    report();
}

TEST_P(LayoutCheckTest, EveryPanel) {
    std::vector<std::string> panels;
    const fs::path resources = NURUFARM_SOURCE_DIR "/assets/resources";
    for (const char* folder : {"ui", "Message", "Mail", "Work", "obj/TeachPlayer"})
        for (const auto& e : fs::recursive_directory_iterator(resources / folder))
            if (e.path().extension() == ".json")
                panels.push_back(fs::relative(e.path(), resources).replace_extension().generic_string());
    std::sort(panels.begin(), panels.end());
    // A player past the tutorial, so that each panel is seen alone.
    testsupport::FarmPlayer().enter();
    ASSERT_TRUE(load("tpe_1"));
    eng.step(5);
    if (engine::GameObject* message = engine::GameObject::find("TeachMessage(Clone)")) eng.destroyImmediate(message);
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    ASSERT_NE(canvas, nullptr);
    for (const std::string& panel : panels) {
        if (panel == "ui/block_massk_can" || panel == "ui/ui_message_manager") continue;  // parts of every scene
        std::vector<engine::GameObject*> before = eng.rootObjects();
        std::vector<engine::Transform*> under = canvas->transform()->children();
        // The music panel opens under the farm's top canvas, the others under the main canvas.
        engine::Ref<engine::GameObject> g;
        if (panel == "ui/music_info") {
            if (auto prefab = engine::Resources::load<engine::Prefab>(panel))
                g = engine::instantiate(*prefab, engine::GameObject::find("canvas_500")->transform());
        } else {
            g = earth_sql::InsUI(panel);
        }
        if (!g) {
            note(panel, "the panel does not load");
            continue;
        }
        eng.step(2);
        // Opened as its opener opens it, and already slid in.
        if (auto* move = g ? g->getComponent<lerp_move_ani_public>() : nullptr) {
            if (!move->go_move) move->set_go_move();
            engine::Transform* t = move->move_obj ? move->move_obj->transform() : move->transform();
            if (move->GetMode == lerp_move_ani_public::MoveMode::LocalPos) t->setLocalPosition(move->t_localpos);
        }
        eng.step(3);
        if (g) look(panel, g.get());
        if (g) eng.destroyImmediate(g.get());
        for (engine::Transform* t : canvas->transform()->children())
            if (std::find(under.begin(), under.end(), t) == under.end()) eng.destroyImmediate(t->gameObject());
        for (engine::GameObject* root : eng.rootObjects())
            if (std::find(before.begin(), before.end(), root) == before.end()) eng.destroyImmediate(root);
        save_last_ui::reset();
        if (engine::Image* mask = ui::maskImage()) mask->setEnabled(false);
        eng.step();
    }
    report();
}

// The stage's skin and prop buttons sit at the right end of the strips they slide in, over the
// bottom of the tab area: the status tab's rows (their values included) stay above them.
TEST_P(LayoutCheckTest, TheStageStatusRowsClearItsStripButtons) {
    testsupport::FarmPlayer().enter();
    ASSERT_TRUE(load("tpe_1"));
    eng.step(5);
    engine::Ref<engine::GameObject> stage = earth_sql::InsUI("ui/find_nubuV2");
    ASSERT_TRUE(stage);
    eng.step(3);
    auto box = [](const engine::GameObject* g) {
        engine::Vector3 c[4];
        static_cast<const engine::RectTransform*>(g->transform())->getWorldCorners(c);
        return Box{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                   std::max(c[0].y, c[2].y)};
    };
    engine::Transform* status = stage->transform()->find("interface_Club/Nuru_Info");
    ASSERT_NE(status, nullptr);
    for (const char* name : {"skin_button", "prop_button"}) {
        engine::Transform* button = stage->transform()->find(name);
        ASSERT_NE(button, nullptr) << name;
        for (engine::Text* text : status->gameObject()->getComponentsInChildren<engine::Text>(true))
            EXPECT_LE(box(button->gameObject()).meet(box(text->gameObject())).area(), 0)
                << name << " lies over " << pathOf(text->gameObject(), stage.get());
    }
}

// What lies over the field, in pixels from the top-left: the heads-up display's controls leave
// every plot free, the chat line leaves the rain cover's countdown free, and on the temple's
// farm the row of temple icons leaves the map button free.
class FieldAndHud {
public:
    FieldAndHud(int w, int h) : w_(w), h_(h) { layOut(w, h, view_, list_); }
    // An interface element's rectangle.
    static Box of(const engine::GameObject* g) {
        auto* rect = dynamic_cast<engine::RectTransform*>(g->transform());
        engine::Affine2 m;
        if (!rect || !engine::DrawList::localToScreen(*rect, m)) return {};
        engine::Rect r = rect->rect();
        return mapped(m, r.xMin(), r.yMin(), r.xMax(), r.yMax());
    }
    // A plot's touch box, as the farm camera shows it.
    Box plot(const engine::GameObject* g) const {
        Box b{1e30f, 1e30f, -1e30f, -1e30f};
        const engine::Transform* t = g->transform()->child(0);  // the plot's collider, one unit square
        const engine::Vector3 at = t->position(), size = t->lossyScale();
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f}) {
                const engine::Vector3 p = view_.worldToScreenPoint({at.x + x * size.x, at.y + y * size.y, at.z});
                b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
                b.y0 = std::min(b.y0, static_cast<float>(h_) - p.y),
                b.y1 = std::max(b.y1, static_cast<float>(h_) - p.y);
            }
        return b;
    }
    // The controls drawn now under `top`, by their graphics.
    std::vector<const engine::GameObject*> controls(const engine::GameObject* top) const {
        std::vector<const engine::GameObject*> out;
        for (const engine::DrawItem& item : list_.items()) {
            if (!item.interactable || !visible(item, w_, h_)) continue;
            for (engine::Transform* t = item.graphic->transform(); t; t = t->parent()) {
                const engine::GameObject* g = t->gameObject();
                if (g->getComponent<engine::Selectable>() && under(g, top) &&
                    std::find(out.begin(), out.end(), g) == out.end())
                    out.push_back(g);
            }
        }
        return out;
    }
    // Drawn now.
    bool shown(const engine::GameObject* g) const {
        for (const engine::DrawItem& item : list_.items())
            if (item.graphic && item.graphic->gameObject() == g && visible(item, w_, h_)) return true;
        return false;
    }

private:
    int w_, h_;
    engine::CameraView view_;
    engine::DrawList list_;
};

TEST_P(LayoutCheckTest, NothingOfTheHudLiesOverWhatTheFieldShows) {
    testsupport::FarmPlayer().enter();
    ASSERT_TRUE(load("tpe_1"));
    eng.step(30);
    // The slot machine's entry shows only while a work code holds one, the rain cover while it is used.
    engine::GameObject* slot = engine::GameObject::find("solt3x3_button");
    engine::GameObject* field = engine::GameObject::find("earth_pos");
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(field, nullptr);
    engine::Transform* cover = field->transform()->find("s_prop_7");
    ASSERT_NE(cover, nullptr);
    engine::Transform* countdown = cover->find("prop_time_7");
    ASSERT_NE(countdown, nullptr);
    slot->setActive(true);
    cover->gameObject()->setActive(true);
    countdown->gameObject()->setActive(true);
    eng.step();
    FieldAndHud farm(GetParam().w, GetParam().h);
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    ASSERT_NE(canvas, nullptr);
    const auto controls = farm.controls(canvas);
    EXPECT_NE(std::find(controls.begin(), controls.end(), slot), controls.end());
    for (int n = 1; n <= 9; ++n) {
        engine::GameObject* plot = engine::GameObject::find("earth_" + std::to_string(n));
        ASSERT_NE(plot, nullptr) << n;
        const Box field = farm.plot(plot);
        ASSERT_GT(field.area(), 0) << n;
        for (const engine::GameObject* g : controls)
            EXPECT_LE(FieldAndHud::of(g).meet(field).area(), 0) << pathOf(g, canvas) << " lies over earth_" << n;
    }
    engine::GameObject* badge = countdown->gameObject();
    engine::GameObject* chat = engine::GameObject::find("ChatBox");
    ASSERT_NE(chat, nullptr);
    ASSERT_GT(FieldAndHud::of(badge).area(), 0);
    EXPECT_LE(FieldAndHud::of(chat).meet(FieldAndHud::of(badge)).area(), 0)
        << "the chat line lies over the rain cover's countdown";

    // The temple's icons come up once the censer is pressed and the camera has come close.
    ASSERT_TRUE(load("cwh_2"));
    eng.step(30);
    engine::GameObject* censer = engine::GameObject::find("censer");
    ASSERT_NE(censer, nullptr);
    censer->getComponent<engine::Button>()->press();
    eng.step(180);
    FieldAndHud temple(GetParam().w, GetParam().h);
    engine::GameObject* map = engine::GameObject::find("map_button");
    ASSERT_NE(map, nullptr);
    for (const char* name : {"ask_god", "give_money", "xin_icon"}) {
        engine::GameObject* icon = engine::GameObject::find(name);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_TRUE(temple.shown(icon)) << name;
        EXPECT_LE(FieldAndHud::of(icon).meet(FieldAndHud::of(map)).area(), 0) << name << " lies over map_button";
    }
}

// The farm's top row, the name plate with the weather icon beside it and the farm coin counter,
// keeps its elements apart and on the screen, and the counter its coin and a five-figure sum
// inside its bar.
TEST_P(LayoutCheckTest, TheFarmsTopRowKeepsItsElementsApart) {
    testsupport::FarmPlayer().enter();
    HubContext::member().mbr_farm_coin = 12345;
    ASSERT_TRUE(load("tpe_1"));
    eng.step(30);
    FieldAndHud laidOut(GetParam().w, GetParam().h);
    const Box screen{0, 0, static_cast<float>(GetParam().w), static_cast<float>(GetParam().h)};
    const char* row[] = {"name_plate", "weather_icon", "farm_coin_bar"};
    std::vector<Box> boxes;
    for (const char* name : row) {
        engine::GameObject* g = engine::GameObject::find(name);
        ASSERT_NE(g, nullptr) << name;
        boxes.push_back(FieldAndHud::of(g));
        ASSERT_GT(boxes.back().area(), 0) << name;
        EXPECT_EQ(boxes.back().meet(screen).area(), boxes.back().area()) << name << " lies partly off the screen";
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_LE(boxes[i].meet(boxes[j]).area(), 0) << row[i] << " lies over " << row[j];
    engine::GameObject* bar = engine::GameObject::find("farm_coin_bar");
    const Box counter = FieldAndHud::of(bar);
    const Box coin = FieldAndHud::of(engine::GameObject::find("farm_coin_text_pos"));
    auto* sum = engine::GameObject::find("farm_coin_text")->getComponent<engine::Text>();
    ASSERT_EQ(sum->text, "12,345");
    // The sum as drawn, centred in its rectangle.
    const Box rect = FieldAndHud::of(sum->gameObject());
    const float wide = sum->layout().lines.front().width * (rect.x1 - rect.x0) / sum->rectTransform()->rect().width;
    const float middle = (rect.x0 + rect.x1) / 2;
    const Box drawn{middle - wide / 2, rect.y0, middle + wide / 2, rect.y1};
    EXPECT_EQ(coin.meet(counter).area(), coin.area()) << "the coin leaves its bar";
    EXPECT_EQ(drawn.meet(counter).area(), drawn.area()) << "the sum leaves its bar";
    EXPECT_LE(coin.meet(drawn).area(), 0) << "the sum lies over the coin";
    for (const std::string& f : Look(GetParam().w, GetParam().h).findings(bar)) ADD_FAILURE() << f;
}

// A shopkeeper's longest line stands inside the bubble's rim, clear of its corners.
TEST_P(LayoutCheckTest, AShopkeepersLineStandsInsideItsBubble) {
    testsupport::FarmPlayer().enter();
    ASSERT_TRUE(load("tpe_1"));
    eng.step(5);
    for (const char* panel : {"ui/GroceriesShop", "ui/NuSun_Shop", "ui/MoldingShop"}) {
        engine::Ref<engine::GameObject> shop = earth_sql::InsUI(panel, true);
        ASSERT_TRUE(shop) << panel;
        eng.step(3);
        engine::Transform* bubble = shop->transform()->find("SaySomething_1");
        ASSERT_NE(bubble, nullptr) << panel;
        auto* say = bubble->find("BossSay")->gameObject()->getComponent<engine::Text>();
        say->text = "歡迎光臨！今天想買些什麼種子呢？";
        const engine::TextLayoutResult& l = say->layout();
        ASSERT_FALSE(l.lines.empty()) << panel;
        const engine::Rect r = say->rectTransform()->rect();
        const engine::Rect rim = static_cast<engine::RectTransform*>(bubble)->rect();
        const engine::Vector3 at = say->rectTransform()->localPosition();
        const float glyphHeight = l.glyphs.front().height;
        float wide = 0;
        for (const engine::TextLine& line : l.lines) wide = std::max(wide, line.width);
        const float top = at.y + r.yMax() - l.lines.front().top,
                    bottom = top - (l.lines.back().top - l.lines.front().top) - glyphHeight;
        const float left = at.x + r.x + l.glyphs.front().x, right = left + wide;
        constexpr float kRim = 20;  // the bubble picture's border, in its own units
        EXPECT_GE(left, rim.xMin() + kRim) << panel;
        EXPECT_LE(right, rim.xMax() - kRim) << panel;
        EXPECT_LE(top, rim.yMax() - kRim) << panel;
        EXPECT_GE(bottom, rim.yMin() + kRim) << panel;
        eng.destroyImmediate(shop.get());
        save_last_ui::reset();
        eng.step();
    }
}

// The newcomer's message, held open all through the tutorial, covers no control of the farm
// or of the stage the tutorial opens under it, its texts fit its card, and every panel a player
// opens after it is drawn over it.
TEST_P(LayoutCheckTest, TheTutorialsMessageCoversNoControl) {
    testsupport::FarmPlayer().enter();
    HubContext::member().mbr_new_player = 0;
    ASSERT_TRUE(load("tpe_1"));
    eng.step(60);
    auto* message = engine::GameObject::find("TeachMessage(Clone)");
    ASSERT_NE(message, nullptr);
    auto* text = message->getComponent<TeachMessage>()->message_text.get();
    ASSERT_NE(text, nullptr);
    // What is wrong with the message: it covers a control, its text does not fit, it is covered
    // itself, or, under a window opened after it, it stays above the screen mask.
    auto lookForIt = [&](const std::string& where, bool openedAfter) {
        const std::string card = "layout/main_canvas/TeachMessage(Clone)";
        for (const std::string& f : Look(GetParam().w, GetParam().h).findings(nullptr)) {
            const bool covers = f.find("covered by " + card) != std::string::npos;
            const bool own = f.starts_with(card + "/");
            if (covers || (own && f.find("its lines") != std::string::npos) || (own && !openedAfter) ||
                (openedAfter && f.starts_with(card + ": is drawn above")))
                ADD_FAILURE() << where << ": " << f;
        }
    };
    auto* hub = engine::GameObject::find("Game_manager")->getComponent<print_Etc>();
    for (const std::string& words : hub->TeachText) {
        text->text = words;
        lookForIt("the farm", false);
    }
    for (const char* panel : {"Mail/UI_Mail", "ui/map_choose", "ui/ShopChoose", "ui/find_nubuV2"}) {
        engine::Ref<engine::GameObject> g = earth_sql::InsUI(panel, true);
        ASSERT_TRUE(g) << panel;
        eng.step(60);
        lookForIt(std::string(panel) + " opened after it", true);
        eng.destroyImmediate(g.get());
        save_last_ui::reset();
        eng.step();
    }
    // The stage the tutorial opens, then its next message.
    ASSERT_NE(earth_sql::InsUI("ui/find_nubuV2", true), nullptr);
    eng.destroyImmediate(message);
    TeachMessage::port().TeachPro(1, hub->TeachText[1]);
    eng.step(60);
    lookForIt("the stage opened before it", false);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheckTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<Size>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
