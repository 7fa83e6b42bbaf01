package com.orvane.tavimo.engineInterfaces;

import java.util.HashMap;
import java.util.TreeMap;

public final class AnalyticsServiceLoggerPluginEngineInterface {
    private AnalyticsServiceLoggerPluginEngineInterface() {}

    public static void LogEvent(String eventId, HashMap<String, String> parameters, int revision) {
        Recorder.add("service " + eventId + " " + revision + " " + new TreeMap<String, String>(parameters));
    }
}
