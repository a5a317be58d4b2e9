/*
 * Runs the game one frame at a time and gives the game plain functions that act on the runtime in
 * force. A frame takes its input first, then sends the instances their events, moves them, draws
 * both passes, and last deals with waiting settings and a requested scene change. Keys are
 * resolved against the controls and draw list left by the previous draw, so both must stay intact
 * until the input has been taken. An instance marked destroyed is skipped by the loops but stays
 * in memory until a clean-up between them. The free functions go through one shared pointer, so
 * they need a living Runtime.
 */
#include "runtime/runtime.h"

#include <algorithm>
#include <cassert>

#include "runtime/ini_state.h"

namespace rt {

namespace {
Runtime* g_current = nullptr;
// Two fingers pinch once their distance changes by this share of the canvas's shorter side.
constexpr double pinch_share = 0.06;
// Where the host has no device clock (tests, screenshots): the frames every
// runtime of the process ran, at its speed. Like a device's clock it is the
// same for two windows and goes on across a restart.
long long frames_run = 0;
} // namespace

// Runtimes nest: each remembers the one in force before it and the destructor puts that one back,
// so they have to end in the reverse order of their creation.
Runtime::Runtime(Host& host, const AssetTable& assets)
    : host_(host), assets_(assets), ini_(std::make_unique<IniState>()), previous_(g_current) {
    g_current = this;
    random_.randomize(host_.entropy());
}

Runtime::~Runtime() {
    // The instances go first, while this runtime is still the current one, so their destructors
    // can still call the free functions, and settings they close are part of the flush that
    // follows.
    instances_.clear();
    ini_flush(*this);
    g_current = previous_;
}

Runtime& Runtime::current() {
    // Checked only in builds with assertions on; elsewhere calling this without a runtime
    // dereferences null.
    assert(g_current && "no runtime is running");
    return *g_current;
}

Runtime::IniState& Runtime::ini() { return *ini_; }

void Runtime::scene_add(const std::string& name, std::function<void()> populate) {
    // Adding a name again replaces its earlier populate function.
    scenes_[name] = std::move(populate);
}

void Runtime::start(const std::string& scene) { enter_scene(scene); }

void Runtime::scene_goto(const std::string& name) {
    assert(scenes_.count(name) && "unknown scene");
    // Only noted here, so the events still running keep their instances; the switch comes at the
    // end of frame(). With several requests in one frame the last one wins.
    pending_scene_ = name;
}

// The larger of view and canvas counts: a view 800 wide on a canvas 1000 wide gives 1000, so an
// instance has left only when it is beyond both.
double Runtime::scene_width() const { return std::max(view_.w, canvas_w_); }
double Runtime::scene_height() const { return std::max(view_.h, canvas_h_); }

void Runtime::adopt(std::unique_ptr<Instance> p, double x, double y, int layer) {
    p->x = x;
    p->y = y;
    p->layer = layer;
    p->id = next_id_++;
    // The plain pointer is taken before the move empties p. It stays good even if on_create makes
    // further instances and the list grows, since only the owning pointers are moved, not the
    // objects.
    Instance* raw = p.get();
    instances_.push_back(std::move(p));
    // Runs last, so on_create already finds its position, layer and id set and the instance in the
    // list.
    raw->on_create();
}

void Runtime::enter_scene(const std::string& name) {
    for (auto& i : instances_)
        if (!i->persistent) i->destroyed = true;
    // The old scene's instances are freed before the new scene is populated, so the two never mix;
    // persistent ones keep their place at the front of the list.
    remove_destroyed();
    scene_ = name;
    auto it = scenes_.find(name);
    assert(it != scenes_.end() && "unknown scene");
    if (it->second) it->second();
}

void Runtime::remove_destroyed() {
    // Frees the objects and shifts the list, so it must not run while a loop over the instances or
    // a draw order still holds pointers to them.
    std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return i->destroyed; });
}

void Runtime::update_pointer_units() {
    // Sizes not yet set fall back to the canvas, or to 1, which keeps the divisions below away
    // from zero.
    const double cw = canvas_w_ > 0 ? canvas_w_ : 1;
    const double ch = canvas_h_ > 0 ? canvas_h_ : 1;
    pointer_.gui_x = pointer_.px * gui_w_ / cw;
    pointer_.gui_y = pointer_.py * gui_h_ / ch;
    const double pw = view_.port_w > 0 ? view_.port_w : cw;
    const double ph = view_.port_h > 0 ? view_.port_h : ch;
    const double vw = view_.w > 0 ? view_.w : cw;
    const double vh = view_.h > 0 ? view_.h : ch;
    // With the view at 100, 400 wide and shown 800 pixels wide, pixel 200 becomes 100 + 200 * 400
    // / 800 = 200.
    pointer_.scene_x = view_.x + pointer_.px * vw / pw;
    pointer_.scene_y = view_.y + pointer_.py * vh / ph;
}

double Runtime::to_canvas_x(Pass pass, double x) const {
    const double cw = canvas_w_ > 0 ? canvas_w_ : 1;
    if (pass == Pass::Gui) return gui_w_ > 0 ? x * cw / gui_w_ : x;
    const double pw = view_.port_w > 0 ? view_.port_w : cw;
    const double vw = view_.w > 0 ? view_.w : cw;
    // The inverse of the scene formula in update_pointer_units, with the same fallbacks; the two
    // must change together, or a key's tap would miss the control it aims at.
    return (x - view_.x) * pw / vw;
}

double Runtime::to_canvas_y(Pass pass, double y) const {
    const double ch = canvas_h_ > 0 ? canvas_h_ : 1;
    if (pass == Pass::Gui) return gui_h_ > 0 ? y * ch / gui_h_ : y;
    const double ph = view_.port_h > 0 ? view_.port_h : ch;
    const double vh = view_.h > 0 ? view_.h : ch;
    return (y - view_.y) * ph / vh;
}

// The button the key pointer rests on in the last frame drawn.
std::optional<std::size_t> Runtime::key_focus() {
    // Done even when no key has placed the pointer, because expand_key relies on this call for the
    // labels and back marks that resolve_key gets.
    controls_.label(draw_list_, back_labels_);
    if (!pointer_.by_keys) return std::nullopt;
    const std::vector<ControlBox>& boxes = controls_.boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const ControlBox& b = boxes[i];
        // Edges count as inside, and where buttons overlap the one registered first is taken.
        if (b.kind == Control::Button && pointer_.px >= to_canvas_x(b.pass, b.x1) &&
            pointer_.px <= to_canvas_x(b.pass, b.x2) && pointer_.py >= to_canvas_y(b.pass, b.y1) &&
            pointer_.py <= to_canvas_y(b.pass, b.y2))
            return i;
    }
    return std::nullopt;
}

// Once the button the keys chose is no longer drawn there (a new screen), the key
// pointer leaves the screen: nothing shows focus until the next key.
void Runtime::drop_stale_key_focus() {
    if (!pointer_.by_keys) return;
    const auto i = key_focus();
    // The place alone is not enough: a new screen may draw another button at the same spot, and
    // the label tells them apart.
    if (i && controls_.boxes()[*i].label == key_focus_label_) return;
    pointer_.px = pointer_.py = -1;
    pointer_.by_keys = false;
    // The GUI and scene positions were worked out before the drawing, so they have to follow the
    // pointer off the screen.
    update_pointer_units();
}

// A key becomes a tap at the centre of its control, or a move onto the control
// it focuses, among the controls of the frame on screen (the last one drawn).
std::vector<InputEvent> Runtime::expand_key(Key key) {
    const std::optional<std::size_t> focused = key_focus();
    const std::vector<ControlBox>& boxes = controls_.boxes();
    const double width = canvas_w_ > 0 ? canvas_w_ : 1;
    auto centre = [&](const ControlBox& b) {
        return std::pair{to_canvas_x(b.pass, (b.x1 + b.x2) / 2), to_canvas_y(b.pass, (b.y1 + b.y2) / 2)};
    };
    const auto slot_of = [&](const ControlBox& b) {
        // On a canvas 900 wide a centre at 450 gives 450 * 3 / 900 = 1, the middle slot. A centre
        // at 900 would give 3, which the clamp brings back to 2.
        return std::clamp(static_cast<int>(centre(b).first * 3 / width), 0, 2);
    };
    const KeyAction a = resolve_key(key, boxes, focused, slot_of);
    if (a.what == KeyAction::What::Nothing) return {};
    const ControlBox& target = boxes[a.index];
    // Kept for drop_stale_key_focus, which compares it with the button found under the pointer
    // after the next drawing.
    key_focus_label_ = target.kind == Control::Button ? target.label : std::string();
    const auto [x, y] = centre(target);
    using K = InputEvent::Kind;
    if (a.what == KeyAction::What::Focus) return {{K::PointerMove, x, y, key_finger}};
    // The queue applies one down or up change per frame, so the game sees the press in this frame
    // and the release in the next.
    return {{K::PointerDown, x, y, key_finger}, {K::PointerUp, x, y, key_finger}};
}

void Runtime::draw_pass(Pass pass) {
    pass_ = pass;
    // A separate list of pointers, so instances created while drawing cannot disturb the loop; one
    // created in the scene pass is first drawn in the GUI pass.
    std::vector<Instance*> order;
    order.reserve(instances_.size());
    for (auto& i : instances_)
        if (!i->destroyed) order.push_back(i.get());
    // Stable, so instances of one layer keep their creation order and the later one lies on top.
    // Layers 0, 10, 10 are drawn as 10, 10, 0.
    std::stable_sort(order.begin(), order.end(),
                     [](const Instance* a, const Instance* b) { return a->layer > b->layer; });
    if (pass == Pass::Scene)
        for (Instance* i : order)
            if (!i->destroyed) i->on_draw_begin();
    for (Instance* i : order) {
        if (i->destroyed) continue;
        if (pass == Pass::Scene) i->on_draw();
        else i->on_draw_gui();
    }
}

void Runtime::frame() {
    ++frame_count_;
    ++frames_run;
    // 1. input for the frame
    if (canvas_w_ > 0 && canvas_h_ > 0) input_.set_pinch_threshold(pinch_share * std::min(canvas_w_, canvas_h_));
    // Has to come before the draw list and controls are cleared below, since expand_key looks the
    // key's control up in them.
    input_.latch(pointer_, pinches_, [this](Key k) { return expand_key(k); });
    update_pointer_units();

    // Instances created during an event join from the next event kind on.
    auto each = [this](auto&& fn) {
        // The count is fixed before the loop, and each instance is fetched by index because an
        // event that creates one may reallocate the list.
        const std::size_t n = instances_.size();
        for (std::size_t k = 0; k < n && k < instances_.size(); ++k) {
            Instance* i = instances_[k].get();
            if (!i->destroyed) fn(*i);
        }
    };

    // 2. countdowns
    each([](Instance& i) {
        for (int a = 0; a < Instance::alarm_count; ++a) {
            if (i.destroyed) return;
            if (i.alarm[a] > 0 && --i.alarm[a] == 0) {
                // Set to idle before the event, so on_alarm can start the same countdown again
                // without its new value being overwritten.
                i.alarm[a] = -1;
                i.on_alarm(a);
            }
        }
    });
    // 3. gestures
    for (auto kind : pinches_) {
        const Pinch p = kind == InputEvent::Kind::PinchStart ? Pinch::Start
                        : kind == InputEvent::Kind::PinchIn  ? Pinch::In
                        : kind == InputEvent::Kind::PinchOut ? Pinch::Out
                                                             : Pinch::End;
        each([p](Instance& i) { i.on_pinch(p); });
    }
    // 4. step
    each([](Instance& i) { i.on_step(); });
    // 5. movement, then instances that left the scene
    each([](Instance& i) {
        // A loop of its own after all steps, so every on_step sees the others where they were
        // before this frame's movement.
        i.x += i.hspeed;
        i.y += i.vspeed;
    });
    const double sw = scene_width(), sh = scene_height();
    each([sw, sh](Instance& i) {
        double l, t, r, b;
        // Touching the edge still counts as inside: in a scene 800 wide, a left side at 800 stays
        // and 801 has left. The event repeats in each frame the instance is outside, and one
        // without a bounding box never gets it.
        if (i.bbox(l, t, r, b) && (r < 0 || l > sw || b < 0 || t > sh)) i.on_leave_scene();
    });
    remove_destroyed();

    // 6. and 7. scene draw, then GUI draw
    draw_list_.clear();
    controls_.clear();
    // Copied only now, so a canvas or GUI size changed by an event of this frame already holds for
    // its drawing.
    draw_list_.canvas_width = canvas_w_;
    draw_list_.canvas_height = canvas_h_;
    draw_list_.gui_width = gui_w_;
    draw_list_.gui_height = gui_h_;
    draw_pass(Pass::Scene);
    draw_pass(Pass::Gui);
    pass_ = Pass::Scene;
    remove_destroyed();
    // Needs the controls just drawn, so it follows both passes.
    drop_stale_key_focus();

    ini_frame(*this);

    // A scene change asked for in this frame takes effect before the next one.
    if (!pending_scene_.empty()) {
        std::string next;
        // Emptied before the scene is entered, so a scene_goto made while populating is kept for
        // the end of the next frame.
        next.swap(pending_scene_);
        enter_scene(next);
    }
}

// --- free functions -------------------------------------------------------

double pointer_gui_x() { return runtime().pointer().gui_x; }
double pointer_gui_y() { return runtime().pointer().gui_y; }
double pointer_scene_x() { return runtime().pointer().scene_x; }
double pointer_scene_y() { return runtime().pointer().scene_y; }
bool pointer_pressed() { return runtime().pointer().pressed; }
bool pointer_held() { return runtime().pointer().held; }
bool pointer_released() { return runtime().pointer().released; }
bool developer_toggle_pressed() { return runtime().pointer().developer_toggle; }

void control_add(Control kind, double x1, double y1, double x2, double y2, std::string_view label) {
    Runtime& r = runtime();
    // The pass is stored with the box because its units can be turned into pixels only with it,
    // long after the drawing moved on.
    r.controls().add({kind, r.pass(), x1, y1, x2, y2, std::string(label), r.draw_list().items.size(), false});
}

bool control_focused(double x1, double y1, double x2, double y2) {
    Runtime& r = runtime();
    const PointerState& p = r.pointer();
    if (!p.by_keys) return false;
    const Pass pass = r.pass();
    // The same test, edges included, as in key_focus, so the button shown as focused is the one
    // Enter is resolved against.
    return p.px >= r.to_canvas_x(pass, x1) && p.px <= r.to_canvas_x(pass, x2) && p.py >= r.to_canvas_y(pass, y1) &&
           p.py <= r.to_canvas_y(pass, y2);
}

void keys_set_back_labels(std::function<bool(std::string_view)> is_back) {
    runtime().set_back_labels(std::move(is_back));
}

int display_get_width() { return runtime().host().display_width(); }
int display_get_height() { return runtime().host().display_height(); }
bool os_is_android() { return runtime().host().is_android(); }
double display_get_pixel_ratio() {
    const double r = runtime().host().pixel_ratio();
    // Zero, negative or not-a-number ratios become 1, so callers can divide by the result.
    return r > 0 ? r : 1;
}
bool os_is_browser() { return runtime().host().host_kind() == HostKind::Browser; }
std::string os_get_language() { return runtime().host().language(); }
bool os_is_network_connected() { return runtime().host().network_connected(); }
bool os_storage_kept() { return runtime().host().storage_kept(); }
bool os_storage_changed() { return runtime().host().storage_changed(); }
void os_storage_persist() { runtime().host().storage_persist(); }
std::optional<std::string> storage_file_read(const std::string& name) { return runtime().host().storage_read(name); }
bool storage_file_write(const std::string& name, const std::string& data) {
    return runtime().host().storage_write(name, data);
}
double clock_seconds() {
    if (const auto s = runtime().host().clock_seconds()) return *s;
    // Without a device clock the time is counted in frames: 120 frames at speed 60 give 2 seconds.
    // The lower bound of 1 avoids dividing by a speed of 0.
    return static_cast<double>(runtime().frame_count()) / std::max(1, runtime().game_speed());
}
double wall_seconds() {
    if (const auto s = runtime().host().wall_seconds()) return *s;
    // Uses the count shared by the whole process, where clock_seconds uses this runtime's own and
    // starts afresh with it.
    return static_cast<double>(frames_run) / std::max(1, runtime().game_speed());
}
double fps_real() { return runtime().host().fps_real(); }
void window_set_size(int w, int h) { runtime().host().window_set_size(w, h); }
void window_set_position(int x, int y) { runtime().host().window_set_position(x, y); }
void window_center() { runtime().host().window_center(); }
void window_set_fullscreen(bool on) { runtime().host().window_set_fullscreen(on); }
bool window_get_fullscreen() { return runtime().host().window_get_fullscreen(); }
void url_open(const std::string& url) { runtime().host().open_url(url); }
void game_set_speed(int fps) { runtime().set_game_speed(fps); }
int game_get_speed() { return runtime().game_speed(); }
void display_set_gui_size(double w, double h) { runtime().set_gui_size(w, h); }
void surface_resize_canvas(double w, double h) { runtime().set_canvas_size(w, h); }
double display_get_gui_width() { return runtime().gui_width(); }
double display_get_gui_height() { return runtime().gui_height(); }

Random& random() { return runtime().random(); }
void randomize() { runtime().random().randomize(runtime().host().entropy()); }

} // namespace rt
