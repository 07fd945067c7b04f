// What the platform classes have been asked.
package com.example.ombrel;

import java.util.Arrays;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.LinkedBlockingQueue;

final class Calls {
    static final BlockingQueue<String> noted = new LinkedBlockingQueue<>();

    static void note(String method, Object... arguments) { noted.add(method + Arrays.deepToString(arguments)); }

    /** The latest call, as in "share[app, text, null]". All calls are forgotten. */
    static String takeLast() {
        String last = "";
        while (!noted.isEmpty())
            last = noted.poll();
        return last;
    }

    /** Runs the work on a new thread, and waits for it. */
    static void onThread(Runnable work) { CompletableFuture.runAsync(work, task -> new Thread(task).start()).join(); }
}
