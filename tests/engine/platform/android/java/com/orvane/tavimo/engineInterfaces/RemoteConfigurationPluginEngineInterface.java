package com.orvane.tavimo.engineInterfaces;

// Answers "quoted" with a quoted text, "loud" with TRUE, "missing" with null and anything else
// with the defaults handed to init.
public final class RemoteConfigurationPluginEngineInterface {
    private static String defaults = "";

    private RemoteConfigurationPluginEngineInterface() {}

    public static void init(String defaultsJson, float cacheHours, boolean debug) {
        defaults = defaultsJson;
        Recorder.add("init " + defaultsJson + " " + cacheHours + " " + debug);
    }

    public static String getRemoteConfigParameter(String id) {
        Recorder.add("get " + id);
        switch (id) {
            case "quoted": return "\"a \"quoted\" text\"";
            case "loud": return "TRUE";
            case "missing": return null;
            default: return "defaults:" + defaults;
        }
    }
}
