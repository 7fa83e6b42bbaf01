package com.orvane.tavimo.engineInterfaces;

import java.util.ArrayList;
import java.util.List;

// What the stand-ins were called with, one line per call, read (and cleared) by the tests.
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();

    private Recorder() {}

    public static synchronized void add(String call) {
        calls.add(call);
    }

    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }
}
