// SDL's own JavaScript calls these runtime functions, which the toolchain brings in by itself only for
// its SDL port; naming them as the needs of one function of ours brings them in for our SDL too.
mergeInto(LibraryManager.library, {
  horserace_sdl_needs__deps: ["$autoResumeAudioContext", "$dynCall"],
  horserace_sdl_needs: function () {},
  // The canvas is drawn at its CSS size times the screen's density, but at most three times: a denser
  // screen shows no more detail to the eye, and every pixel costs the phone.
  emscripten_get_device_pixel_ratio__sig: "d",
  emscripten_get_device_pixel_ratio: function () {
    return typeof devicePixelRatio === "number" ? Math.min(3, Math.max(1, devicePixelRatio)) : 1;
  },
});
