#include "platform/window_runner.h"

#include <exception>
#include <future>
#include <memory>
#include <utility>

#include <SDL.h>
#include <SDL_opengl.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl2.h>

#include "glyph_atlas/toolkit_internals.h"
#include "platform/loop_link.h"
#include "platform/message_box.h"
#include "platform/native_file_dialogs.h"
#include "platform/native_services.h"
#include "platform/redraw_policy.h"
#include "platform/toolkit_clipboard.h"
#include "platform/window_icon.h"
#include "platform/window_pointer.h"
#include "glyph_atlas/fonts.h"
#include "text_field/caret_blink.h"
#include "ui/theme.h"
#include "ui/zoom.h"

namespace tessarel {

namespace {

std::string sdl_error(std::string_view what) { return std::string(what) + ": " + SDL_GetError(); }

// The clock the toolkit's SDL backend takes its time steps from.
double seconds_now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Everything SDL and the toolkit hand out, released in reverse order whatever way the run ends.
struct Session {
    bool sdl_up = false;
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    ImGuiContext* imgui = nullptr;
    bool sdl_backend = false;
    bool gl_backend = false;
    std::shared_ptr<LoopLink> link;
    std::shared_ptr<NativeFileDialogs> dialogs;
    FontSet fonts;           // the context draws with its atlas; waits for its builder
    X11Clipboard clipboard;  // the toolkit's pastes on X11

    ~Session() {
        close_x11_clipboard(clipboard);
        if (dialogs) dialogs->close_all();
        if (link) link->close();
        if (gl_backend) ImGui_ImplOpenGL3_Shutdown();
        if (sdl_backend) ImGui_ImplSDL2_Shutdown();
        if (imgui != nullptr) {
            detach_context(fonts, *imgui);
            ImGui::DestroyContext(imgui);
        }
        if (gl != nullptr) SDL_GL_DeleteContext(gl);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (sdl_up) {
            drop_pending_notices();
            SDL_Quit();
        }
    }

    void drop_pending_notices() {
        if (!link) return;
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, link->notice_event(), link->notice_event()) > 0) {
            delete static_cast<LoopLink::Notice*>(event.user.data1);
        }
    }
};

bool is_fullscreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; }

// While the window has the keyboard and no button is held, the backend hands the toolkit SDL's
// record of the pointer's place on the screen every frame, even after the pointer has left the
// window. On X11 that record follows device motion only and misses the jumps of xdotool, remote
// desktops and assistive tools: a still pointer went back to an old place, and the click landed
// there. The interface takes the window's own pointer instead, as the window's events left it.
void start_pointer_frame(SDL_Window* window, ImGuiContext& context) {
    const int queued_before = context.InputEventsQueue.Size;
    ImGui_ImplSDL2_NewFrame();
    int x = 0;
    int y = 0;
    WindowPointer pointer;
    pointer.button_held = SDL_GetMouseState(&x, &y) != 0;
    pointer.inside = SDL_GetMouseFocus() == window;
    pointer.x = static_cast<float>(x);
    pointer.y = static_cast<float>(y);
    correct_pointer(context, queued_before, pointer);
}

struct DrawnFrame {
    bool animating = false;             // the application asked for another frame soon
    double time = 0.0;                  // when its time step was taken
    std::optional<float> caret_change;  // seconds from then until a caret it drew changes
};

// woken: the wait before the frame was ended by an event.
DrawnFrame draw_frame(Session& session, RunnerApp& app, bool woken) {
    DrawnFrame drawn;
    ImGui_ImplOpenGL3_NewFrame();
    drawn.time = seconds_now();
    start_pointer_frame(session.window, *session.imgui);
    steer_frame_time(*session.imgui, woken);
    ImGui::NewFrame();

    Frame frame;
    frame.fullscreen = is_fullscreen(session.window);
    app.update(frame);
    ImGui::Render();
    drawn.caret_change = caret_change_after_frame(*session.imgui);
    drawn.animating = frame.animating;

    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(session.window, &width, &height);
    glViewport(0, 0, width, height);
    const std::array<float, 4> clear = app.clear_color();
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    SDL_GL_SwapWindow(session.window);

    if (frame.requested_fullscreen && *frame.requested_fullscreen != frame.fullscreen) {
        SDL_SetWindowFullscreen(session.window, *frame.requested_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    return drawn;
}

// Handles one event; false when it ends the run.
bool handle_event(const SDL_Event& event, Session& session) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
        event.window.windowID == SDL_GetWindowID(session.window)) {
        return false;
    }
    if (event.type == session.link->notice_event()) {
        std::unique_ptr<LoopLink::Notice> notice(static_cast<LoopLink::Notice*>(event.user.data1));
        if (notice) show_error_message_box(session.window, notice->title, notice->text);
        return true;
    }
    if (event.type == session.link->wake_event()) return true;
    ImGui_ImplSDL2_ProcessEvent(&event);
    return true;
}

bool wait_for_event(SDL_Event& event, int timeout_ms) {
    if (timeout_ms < 0) return SDL_WaitEvent(&event) == 1;
    if (timeout_ms == 0) return SDL_PollEvent(&event) == 1;
    return SDL_WaitEventTimeout(&event, timeout_ms) == 1;
}

// Takes in glyphs built since the last call and hands those the last frame lacked to the
// builder thread: the frame never waits for a rebuild.
void grow_fonts(Session& session, RedrawPolicy& policy) {
    if (!grow_font_atlas(session.fonts)) return;
    // Glyphs the frames lacked are in the new atlas: upload it and draw again. The texture is
    // drawn from, not the atlas's own copy of the pixels, which goes.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
    drop_uploaded_pixels(*live_atlas(session.fonts));
    policy.note_activity(seconds_now());
}

void run_loop(Session& session, RunnerApp& app) {
    RedrawPolicy policy;
    policy.note_activity(seconds_now());
    bool shown = false;
    for (;;) {
        const ImGuiContext& context = *session.imgui;
        const int timeout = policy.wait_ms(seconds_now(), context.InputEventsQueue.Size > 0);
        SDL_Event event;
        bool got = wait_for_event(event, timeout);
        const bool woken = got && timeout != 0;
        while (got) {
            if (!handle_event(event, session)) return;
            policy.note_activity(seconds_now());
            got = SDL_PollEvent(&event) == 1;
        }
        grow_fonts(session, policy);
        const DrawnFrame drawn = draw_frame(session, app, woken);
        policy.note_frame(drawn.animating, drawn.time, drawn.caret_change);
        grow_fonts(session, policy);
        if (!shown) {
            // Shown only once there is something to see; the first exposure then redraws it.
            SDL_ShowWindow(session.window);
            shown = true;
        }
    }
}

std::optional<std::string> run_session(Session& session, const WindowOptions& options, const CreateApp& create_app) {
    // The font atlas holds only what the interface itself shows, so that the first frame comes
    // at once (the rest is added as frames ask for it), and it is built while SDL opens the
    // window: neither needs the other, and no toolkit context exists until both are done.
    std::future<bool> fonts_built =
        std::async(std::launch::async, [&session] { return build_font_atlas(session.fonts, zoom_factor); });

    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return sdl_error("cannot start SDL");
    session.sdl_up = true;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const auto flags = static_cast<SDL_WindowFlags>(SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                                                    SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    session.window = SDL_CreateWindow(options.app_name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.inner_width, options.inner_height, flags);
    if (session.window == nullptr) return sdl_error("cannot create the window");
    if (!options.icon_png.empty() && !set_window_icon(session.window, options.icon_png)) {
        return "cannot decode the window icon";
    }

    session.gl = SDL_GL_CreateContext(session.window);
    if (session.gl == nullptr) return sdl_error("cannot create the OpenGL context");
    SDL_GL_MakeCurrent(session.window, session.gl);
    SDL_GL_SetSwapInterval(1);

    IMGUI_CHECKVERSION();
    fonts_built.get();
    session.imgui = ImGui::CreateContext(live_atlas(session.fonts));
    attach_context(session.fonts, *session.imgui);
    ImGui::GetIO().IniFilename = nullptr;     // nothing is kept between runs
    set_dark_theme(ImGui::GetStyle(), true);  // the theme at start
    session.sdl_backend = ImGui_ImplSDL2_InitForOpenGL(session.window, session.gl);
    if (!session.sdl_backend) return "cannot attach the toolkit to the window";
    read_pastes_over_x11(session.clipboard, session.window, ImGui::GetIO());
    session.gl_backend = ImGui_ImplOpenGL3_Init("#version 130");
    if (!session.gl_backend) return "cannot attach the toolkit to OpenGL";
    // The shaders and the font texture, made here rather than in the first frame so that the
    // atlas's copy of the pixels can go at once.
    if (!ImGui_ImplOpenGL3_CreateDeviceObjects()) return "cannot make the toolkit's OpenGL objects";
    drop_uploaded_pixels(*live_atlas(session.fonts));

    session.link = std::make_shared<LoopLink>();
    std::shared_ptr<LoopLink> link = session.link;
    // A build of new glyphs that is ready wakes the loop, which takes it in before the next frame.
    session.fonts.on_built = [link] { link->wake(); };
    session.dialogs = std::make_shared<NativeFileDialogs>(
        [link](std::string_view title, std::string_view text) { link->post_notice(title, text); });

    std::unique_ptr<RunnerApp> app =
        create_app(session.imgui, make_native_services(session.link, session.dialogs, session.window));
    if (!app) return "cannot create the application";
    run_loop(session, *app);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> run_native(const WindowOptions& options, const CreateApp& create_app) {
    Session session;
    try {
        return run_session(session, options, create_app);
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

}  // namespace tessarel
