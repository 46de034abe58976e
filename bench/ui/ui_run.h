#pragma once

// One timed run of the real screens in this process: the app's QML offscreen on the app data folder
// `appData`, driven through the entry points its buttons use. Prints "<figure> <value>" lines on stdout
// and returns the process's exit code.
//   open:   open_ms (tap on the listed setting to the presented frame), pictures_ms (to the first frame
//           with every picture loaded), open_mb (highest resident-memory growth in MiB until then and
//           half a second after)
//   change: change_ms, one line per bonus-stat apply on slot 7 of the opened setting
//   list:   list_ms (the title's start button to the first frame that shows the listed settings),
//           list_count (the entries the list has), then the list scrolled down frame by frame:
//           scroll_longest_frame_ms and scroll_late_frames (frames over a 60 Hz frame's time)
namespace temset::bench {

int RunScreens(int argc, char** argv, const char* kind, const char* appData);

}  // namespace temset::bench
