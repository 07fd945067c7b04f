// Loads the library as a platform side would, and checks that the game starts in it.
package com.example.ombrel;

import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;
import java.util.concurrent.TimeUnit;

final class Launcher {
    private static final Class<?>[] BRIDGES = {AdmobRewardBridge.class, AlertBridge.class, BannerBridge.class,
                                               FireBaseBridge.class, InterstitialBridge.class, UMPBridge.class};

    static native int run(String[] options);

    /** Takes the library, the resources, and a data folder. */
    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        callEveryCallback();
        await("loadRewardAd");

        Thread game = new Thread(() -> run(new String[] {"--resources", arguments[1], "--data-dir", arguments[2]}));
        game.setDaemon(true);
        game.start();
        await("cancelAllLocalNotification[1, 30]");
        await("setUpFirebase");
        await("loadingTimestamp[false]");
        // Told to the phone, which then ends the process from outside.
        System.out.println(Phone.STARTED);
        System.out.flush();
        game.join();
    }

    /** With nulls and zeros. One that the library has not registered throws. */
    private static void callEveryCallback() throws Exception {
        for (Class<?> bridge : BRIDGES)
            for (Method method : bridge.getDeclaredMethods())
                if (Modifier.isNative(method.getModifiers()))
                    method.invoke(null, Arrays.stream(method.getParameterTypes()).map(Launcher::zero).toArray());
    }

    private static Object zero(Class<?> type) { return Array.get(Array.newInstance(type, 1), 0); }

    private static void await(String call) throws InterruptedException {
        for (String next = ""; !next.startsWith(call);)
            if ((next = Calls.noted.poll(2, TimeUnit.MINUTES)) == null)
                throw new AssertionError("The library never called " + call);
    }
}
