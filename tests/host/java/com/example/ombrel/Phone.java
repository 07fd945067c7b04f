// Runs the launcher in a process of its own and, once the game has started, kills it as a phone ends an app.
//
// The process must not end by itself: an exit runs the C library's exit handlers and the shared libraries'
// destructors while the game's thread is still drawing, and the graphics driver's code can crash on what they
// took away.
package com.example.ombrel;

import java.io.BufferedReader;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

final class Phone {
    static final String STARTED = "The game has started in the library.";

    /** Takes the launcher's arguments. */
    public static void main(String[] arguments) throws Exception {
        List<String> command = new ArrayList<>();
        command.add(Paths.get(System.getProperty("java.home"), "bin", "java").toString());
        command.addAll(List.of("-Xcheck:jni", "-cp", System.getProperty("java.class.path"), Launcher.class.getName()));
        command.addAll(Arrays.asList(arguments));
        Process app = new ProcessBuilder(command).redirectError(ProcessBuilder.Redirect.INHERIT).start();

        boolean started = false;
        try (BufferedReader output =
                 new BufferedReader(new InputStreamReader(app.getInputStream(), StandardCharsets.UTF_8))) {
            for (String line; !started && (line = output.readLine()) != null;) {
                System.out.println(line);
                started = line.equals(STARTED);
            }
        } finally {
            app.destroyForcibly();
        }
        app.waitFor();
        if (!started)
            throw new AssertionError("The game never started; the launcher ended with " + app.exitValue());
    }
}
