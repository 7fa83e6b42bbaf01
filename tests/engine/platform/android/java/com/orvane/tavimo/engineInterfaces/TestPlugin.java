package com.orvane.tavimo.engineInterfaces;

import com.orvane.tavimo.engine.EngineMessages;
import java.util.HashMap;
import java.util.Map;
import java.util.TreeMap;

// Exercises every form of the bridge.
public final class TestPlugin {
    private TestPlugin() {}

    public static void nothing() {
        Recorder.add("nothing");
    }

    public static String echo(String text, int number, boolean flag, float real) {
        return text + "|" + number + "|" + flag + "|" + real;
    }

    public static String join(String[] parts) {
        return String.join("+", parts);
    }

    public static boolean isEven(int number) {
        return number % 2 == 0;
    }

    public static String none() {
        return null;
    }

    public static void boom() {
        throw new IllegalStateException("boom from Java");
    }

    public static void takeMap(String name, HashMap<String, String> map, int revision) {
        Recorder.add(name + " " + new TreeMap<String, String>(map) + " " + revision + " size=" + map.size());
    }

    // Answers from a Java thread of its own, as the real plugins do.
    public static void fetch(String objectName, String successMethod, String errorMethod, String payload) {
        new Thread(() -> {
            if (payload.equals("fail"))
                EngineMessages.sendMessage(objectName, errorMethod, "refused " + payload);
            else
                EngineMessages.sendMessage(objectName, successMethod, payload.toUpperCase());
        }).start();
    }

    // Never answers.
    public static void silent(String objectName, String successMethod, String errorMethod) {
        Recorder.add("silent " + objectName);
    }

    public static void asyncBoom(String objectName, String successMethod, String errorMethod) {
        throw new UnsupportedOperationException("no async here");
    }
}
