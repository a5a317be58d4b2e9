#pragma once
// The 2D game runtime: scenes entered by name, instances with their events in a
// fixed frame order, draw passes, the draw list, input, audio, settings store,
// randomness and device queries. One Runtime is current at a time; the game's
// free functions (draw_*, audio_*, ini_*, ...) act on it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw_list.h"
#include "runtime/host.h"
#include "runtime/input.h"
#include "runtime/instance.h"
#include "runtime/keys.h"
#include "runtime/random.h"

namespace rt {

// The scene view: what part of the scene is shown and at what port size.
struct View {
    double x = 0, y = 0, w = 0, h = 0;   // scene rectangle shown
    double port_w = 0, port_h = 0;       // pixels on screen
    bool enabled = false, visible = false;
    const Instance* follow = nullptr;    // follow target (with speed 0 it never scrolls)
    double border_x = 0, border_y = 0, speed_x = 0, speed_y = 0;
};

class Runtime {
public:
    Runtime(Host& host, const AssetTable& assets);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime the game's free functions act on.
    static Runtime& current();

    Host& host() { return host_; }
    const AssetTable& assets() const { return assets_; }

    // Scenes: a name and a routine that places the scene's instances.
    void scene_add(const std::string& name, std::function<void()> populate);
    // Enters the first scene (its instances are created at once).
    void start(const std::string& scene);
    // Changes scene at the end of this frame: non-persistent instances end.
    void scene_goto(const std::string& name);
    const std::string& scene() const { return scene_; }
    // Extent of the scene, against which an instance tests that it left it.
    double scene_width() const;
    double scene_height() const;

    // Creates an instance; its creation event has run when this returns.
    template <class T, class... A>
    T& instance_create(double x, double y, int layer, A&&... args) {
        static_assert(std::is_base_of_v<Instance, T>);
        auto p = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *p;
        adopt(std::move(p), x, y, layer);
        return ref;
    }
    // Marks an instance as ended; it receives no further events.
    void instance_destroy(Instance& i) { i.destroyed = true; }
    // Calls f on every live instance of type T, in creation order.
    template <class T, class F>
    void with_all(F&& f) {
        for (std::size_t k = 0; k < instances_.size(); ++k) {
            Instance* i = instances_[k].get();
            if (i->destroyed) continue;
            if (auto* t = dynamic_cast<T*>(i)) f(*t);
        }
    }
    // Number of live instances of type T.
    template <class T>
    int instance_number() {
        int n = 0;
        with_all<T>([&](T&) { ++n; });
        return n;
    }
    // The first live instance of type T, or nullptr.
    template <class T>
    T* instance_find() {
        T* found = nullptr;
        with_all<T>([&](T& t) { if (!found) found = &t; });
        return found;
    }

    // Queues an input event for a coming frame.
    void push_input(const InputEvent& e) { input_.push(e); }
    // Controls drawn in this frame so far (after the frame: the frame's), for keys.
    Controls& controls() { return controls_; }
    void set_back_labels(std::function<bool(std::string_view)> f) { back_labels_ = std::move(f); }
    // A point of a pass in canvas pixels.
    double to_canvas_x(Pass pass, double x) const;
    double to_canvas_y(Pass pass, double y) const;
    // Runs one frame in the fixed order; the draw list then holds the frame.
    void frame();
    const DrawList& draw_list() const { return draw_list_; }
    long frame_count() const { return frame_count_; }
    const PointerState& pointer() const { return pointer_; }

    // Frame-loop speed in frames per second.
    void set_game_speed(int fps) { game_speed_ = fps; }
    int game_speed() const { return game_speed_; }

    View& view() { return view_; }
    // GUI layer size in GUI units.
    void set_gui_size(double w, double h) { gui_w_ = w; gui_h_ = h; }
    double gui_width() const { return gui_w_; }
    double gui_height() const { return gui_h_; }
    // Size in pixels at which a frame is rendered.
    void set_canvas_size(double w, double h) { canvas_w_ = w; canvas_h_ = h; }
    double canvas_width() const { return canvas_w_; }
    double canvas_height() const { return canvas_h_; }

    Random& random() { return random_; }

    // Smallest finger distance change that counts as a pinch (hosts read it).
    void set_pinch_min_distance(double d) { pinch_min_distance_ = d; }
    double pinch_min_distance() const { return pinch_min_distance_; }

    // Draw state and the list the drawing calls append to.
    struct DrawState {
        Color color = c_white;
        double alpha = 1;
        FontId font = no_asset;
        HAlign halign = HAlign::Left;
        VAlign valign = VAlign::Top;
    };
    DrawState& draw_state() { return draw_state_; }
    void emit(DrawCmd cmd) { draw_list_.items.push_back({pass_, std::move(cmd)}); }
    Pass pass() const { return pass_; }

    // Audio state.
    struct AudioState {
        double master = 1;
        std::map<int, double> group_gain;
        std::map<int, bool> group_loaded;
        std::vector<SoundPlay> plays;
        std::vector<Utterance> said;
    };
    AudioState& audio() { return audio_; }

    // The settings file open through ini_open, if any.
    struct IniState;
    IniState& ini();

private:
    void adopt(std::unique_ptr<Instance> p, double x, double y, int layer);
    void enter_scene(const std::string& name);
    void remove_destroyed();
    void draw_pass(Pass pass);
    void update_pointer_units();
    std::vector<InputEvent> expand_key(Key key);
    std::optional<std::size_t> key_focus();
    void drop_stale_key_focus();

    Host& host_;
    const AssetTable& assets_;
    std::map<std::string, std::function<void()>> scenes_;
    std::string scene_;
    std::string pending_scene_;
    std::vector<std::unique_ptr<Instance>> instances_;
    uint64_t next_id_ = 1;
    InputQueue input_;
    PointerState pointer_;
    std::vector<InputEvent::Kind> pinches_;
    Controls controls_;
    std::function<bool(std::string_view)> back_labels_;
    std::string key_focus_label_; // the button the keys last focused or pressed
    DrawList draw_list_;
    DrawState draw_state_;
    Pass pass_ = Pass::Scene;
    AudioState audio_;
    std::unique_ptr<IniState> ini_;
    Random random_;
    View view_;
    double gui_w_ = 0, gui_h_ = 0, canvas_w_ = 0, canvas_h_ = 0;
    int game_speed_ = 60;
    double pinch_min_distance_ = 0.5;
    long frame_count_ = 0;
    Runtime* previous_ = nullptr;
};

// Shorthands for the game: the current runtime and its host.
inline Runtime& runtime() { return Runtime::current(); }
template <class T, class... A>
T& instance_create(double x, double y, int layer, A&&... args) {
    return runtime().instance_create<T>(x, y, layer, std::forward<A>(args)...);
}
inline void instance_destroy(Instance& i) { runtime().instance_destroy(i); }
template <class T, class F>
void with_all(F&& f) { runtime().with_all<T>(std::forward<F>(f)); }
template <class T>
int instance_number() { return runtime().instance_number<T>(); }
inline void scene_goto(const std::string& name) { runtime().scene_goto(name); }

// Pointer: position in GUI and scene units; went down / held / released this frame.
double pointer_gui_x();
double pointer_gui_y();
double pointer_scene_x();
double pointer_scene_y();
bool pointer_pressed();
bool pointer_held();
bool pointer_released();
// A developer's overlay key (F3 on desktops) went down in this frame.
bool developer_toggle_pressed();

// Device queries and actions.
int display_get_width();
int display_get_height();
bool os_is_android();
// Device pixels per CSS pixel: a browser's devicePixelRatio, 1 on other hosts.
double display_get_pixel_ratio();
// Whether the game runs in a browser (its settings then live in the site's data).
bool os_is_browser();
std::string os_get_language();
bool os_is_network_connected();
// Whether the settings written now are there at the next start.
bool os_storage_kept();
// Whether another tab or window may have changed the stored files since the last asking.
bool os_storage_changed();
// Asks the host to keep the stored files when space runs short.
void os_storage_persist();
// A small file of the application's storage beside the settings, read and
// replaced whole (atomically); nothing when absent or unreadable.
std::optional<std::string> storage_file_read(const std::string& name);
bool storage_file_write(const std::string& name, const std::string& data);
// Seconds on the host's steady clock, or the frames run at the game's speed.
double clock_seconds();
// Seconds since 1970 on the device's clock, the same in every tab and window
// (it may be set back or on); where the host has none, the frames all
// runtimes of the process ran, at their speed.
double wall_seconds();
double fps_real();
void window_set_size(int w, int h);
void window_set_position(int x, int y);
void window_center();
void window_set_fullscreen(bool on);
bool window_get_fullscreen();
void url_open(const std::string& url);
void game_set_speed(int fps);
int game_get_speed();
// Sets the GUI layer size and the render size of a frame.
void display_set_gui_size(double w, double h);
void surface_resize_canvas(double w, double h);
double display_get_gui_width();
double display_get_gui_height();

} // namespace rt
