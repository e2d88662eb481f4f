// The Node test programs see the shard they are to run: a program under Node gets an environment of its
// own, so the variables GoogleTest reads for sharding are handed over from the process's.
Module["preRun"] = (Module["preRun"] || []).concat(function () {
  ["GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX"].forEach(function (name) {
    if (process.env[name] !== undefined) ENV[name] = process.env[name];
  });
});
