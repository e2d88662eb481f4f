// Compares two PNG pictures in a blank browser page (the browser decodes them): how many pixels differ
// by more than a small step in any colour, as a share of all. Frames of a game clocked by real time are
// never exactly alike, so a share this small still catches a screen drawn wrong, moved or missing.
const kStep = 24;          // of 255, in any colour channel
const kMostThatDiffer = 0.03;

export async function comparePictures(browser, keptPng, newPng, most = kMostThatDiffer) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(
      async (a, b, step, most) => {
        async function pixels(base64) {
          const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
          const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
          const context = canvas.getContext("2d");
          context.drawImage(bitmap, 0, 0);
          return context.getImageData(0, 0, bitmap.width, bitmap.height);
        }
        const [kept, now] = [await pixels(a), await pixels(b)];
        if (kept.width !== now.width || kept.height !== now.height)
          return { same: false, summary: `${now.width}x${now.height}, not ${kept.width}x${kept.height}` };
        let differ = 0;
        for (let i = 0; i < kept.data.length; i += 4)
          for (let c = 0; c < 3; ++c)
            if (Math.abs(kept.data[i + c] - now.data[i + c]) > step) {
              ++differ;
              break;
            }
        const share = differ / (kept.width * kept.height);
        return { same: share <= most, summary: `${(share * 100).toFixed(2)}% of the pixels differ` };
      },
      keptPng.toString("base64"), newPng.toString("base64"), kStep, most);
  } finally {
    await page.close();
  }
}
