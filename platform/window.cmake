# The game's window over SDL2: the window with its GL context, the 10 ms
# timer, the event loop and the input mapping, the message box, the stop
# signals, and the sound player. Included from platform/CMakeLists.txt.
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(OpenGL REQUIRED)
find_package(Threads REQUIRED)
find_package(X11 REQUIRED)

# Turning SDL's events into the window's, the timer's schedule and the
# restored bounds on a scaled desktop: no SDL calls, only its event records
# and arithmetic, so the tests take them without a display.
add_library(quorvil_platform_input STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sdl_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tick_schedule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/restored_bounds.cpp
)
target_link_libraries(quorvil_platform_input PUBLIC SDL2::SDL2)

# The rest of the window: it talks to the display and draws with the
# system's OpenGL.
add_library(quorvil_platform_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sdl_session.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_event_loop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_message_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stop_signals.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktop_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/x11_desktop.cpp
)
# Xlib beneath SDL: the protocol-error handler, the window's destruction and
# visibility, the desktop's scale.
target_link_libraries(quorvil_platform_window PUBLIC quorvil_platform_input quorvil_platform_sound
  OpenGL::GL X11::X11 Threads::Threads)

# The sound player over SDL2_mixer, which reads and converts every sound,
# with the bounded read of the optional sound file it hands the mixer. It
# needs no display: the tests play it through SDL's disk audio driver.
add_library(quorvil_platform_sound STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sdl_sound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/alsa_quiet.cpp
)
target_link_libraries(quorvil_platform_sound
  PRIVATE SDL2::SDL2 SDL2_mixer::SDL2_mixer Threads::Threads ${CMAKE_DL_LIBS})
