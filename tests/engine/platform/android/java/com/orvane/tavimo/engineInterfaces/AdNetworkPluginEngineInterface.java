package com.orvane.tavimo.engineInterfaces;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

// An ad network that answers on a thread of its own: initialisation is ready, a unit id holding
// "nofill" finds no fill, anything else loads; a show opens, pays and closes. The reports wait
// in a list the game polls.
public final class AdNetworkPluginEngineInterface {
    private static final ExecutorService network = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, "ad-network");
        t.setDaemon(true);
        return t;
    });
    private static final List<String> events = new ArrayList<>();
    private static final java.util.Map<Integer, String> units = new java.util.HashMap<>();

    private AdNetworkPluginEngineInterface() {}

    private static void report(int handle, String event, String detail) {
        synchronized (events) {
            events.add(handle + "\t" + event + "\t" + detail);
        }
    }

    public static void initialize() {
        Recorder.add("ads initialize");
        network.submit(() -> report(0, "init", "StandInAdapter:1,Other:0"));
    }

    public static void create(int handle, int kind, String unitId, int width, int height, int position) {
        Recorder.add("ads create " + handle + " " + kind + " " + unitId + " " + width + "x" + height + " @" + position);
        synchronized (units) {
            units.put(handle, unitId);
        }
    }

    public static void load(int handle) {
        Recorder.add("ads load " + handle);
        String unit;
        synchronized (units) {
            unit = units.get(handle);
        }
        final boolean noFill = unit != null && unit.contains("nofill");
        network.submit(() -> {
            if (noFill) report(handle, "failedToLoad", "No fill");
            else report(handle, "loaded", "");
        });
    }

    public static void show(int handle) {
        Recorder.add("ads show " + handle);
        network.submit(() -> {
            report(handle, "opening", "");
            report(handle, "earnedReward", "");
            report(handle, "closed", "");
        });
    }

    public static void destroy(int handle) {
        Recorder.add("ads destroy " + handle);
        synchronized (units) {
            units.remove(handle);
        }
    }

    // Tests: waits until the network thread has reported all it was asked so far.
    public static void settle() throws Exception {
        network.submit(() -> {}).get(30, TimeUnit.SECONDS);
    }

    public static String pollEvents() {
        synchronized (events) {
            if (events.isEmpty()) return null;
            String all = String.join("\n", events);
            events.clear();
            return all;
        }
    }
}
