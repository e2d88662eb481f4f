// SDL's own JavaScript calls these runtime functions, which the toolchain brings in by itself only for
// its SDL port; naming them as the needs of one function of ours brings them in for our SDL too.
mergeInto(LibraryManager.library, {
  horserace_sdl_needs__deps: ["$autoResumeAudioContext", "$dynCall"],
  horserace_sdl_needs: function () {},
});
