package com.orvane.tavimo.velko;

import com.orvane.tavimo.engineInterfaces.Recorder;
import java.util.HashMap;
import java.util.Map;

// A store that fails the first read of the key "flaky".
public final class SecureStorePluginEngineInterface {
    private static final Map<String, String> values = new HashMap<>();
    private static int flakyReads = 0;

    private SecureStorePluginEngineInterface() {}

    public static void init() { Recorder.add("init"); }

    public static void putString(String key, String value) {
        Recorder.add("putString " + key);
        values.put(key, value);
    }

    public static String getString(String key) {
        Recorder.add("getString " + key);
        if (key.equals("flaky") && flakyReads++ == 0) throw new IllegalStateException("store locked");
        if (key.equals("flaky")) return "steady";
        return values.get(key);
    }

    public static void save() { Recorder.add("save"); }

    public static void remove(String key) {
        Recorder.add("remove " + key);
        values.remove(key);
    }
}
