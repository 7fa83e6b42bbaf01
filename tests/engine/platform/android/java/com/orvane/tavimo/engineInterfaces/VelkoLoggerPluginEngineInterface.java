package com.orvane.tavimo.engineInterfaces;

import java.util.HashMap;
import java.util.TreeMap;

public final class VelkoLoggerPluginEngineInterface {
    private VelkoLoggerPluginEngineInterface() {}

    public static void LogEvent(String eventId, HashMap<String, String> parameters, int revision) {
        Recorder.add("velko " + eventId + " " + revision + " " + new TreeMap<String, String>(parameters));
    }

    public static void UpdateUserId(String userId) {
        Recorder.add("velko userId " + userId);
    }
}
